# Tests of the registry on system.reg.
