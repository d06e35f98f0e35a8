/*
 * Forks, runs the body in the child and brings its result back as the exit status, which keeps
 * only the low 8 bits: 256 arrives as 0.
 */
#include "ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vellorin::testing {

int runAsOrdinaryUser(const std::function<int()>& body, unsigned uid) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::geteuid() == 0) {
            // Groups go before the uid, because a process that has given up uid 0 may no longer
            // change them.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
                ::setresuid(uid, uid, uid) != 0)
                ::_exit(201);
        }
        int result = 200;
        try {
            result = body();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace vellorin::testing
