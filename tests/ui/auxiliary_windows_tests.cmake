# GUI tests (vellorin_add_test).
