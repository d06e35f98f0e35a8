/*
 * Checks both ways an error number comes about: given directly, with the standard text coming
 * along, and derived from an errno value. The derived numbers are compared through the plain
 * mapping and through the exception from throwFromErrno.
 */
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vellorin::platform {
namespace {

TEST(RuntimeError, CarriesTheNumberAndTheStandardDescription) {
    const RuntimeError error(err::kPathNotFound);
    EXPECT_EQ(error.number(), 76);
    EXPECT_EQ(error.description(), "Path not found");
    EXPECT_STREQ(error.what(), "Path not found");
    EXPECT_EQ(standardDescription(9999), "Application-defined or object-defined error");
}

TEST(RuntimeError, HostErrorsMapOntoTheNumbersTheTrapsKnow) {
    // Several host codes share one number, so the mapping cannot be reversed: EACCES, EPERM and
    // EROFS give 70.
    const std::pair<int, int> table[] = {
        {ENOENT, 53}, {ENOTDIR, 76}, {ENAMETOOLONG, 52}, {EEXIST, 58}, {ENOSPC, 61},
        {EDQUOT, 61}, {EFBIG, 61},   {EACCES, 70},       {EPERM, 70},  {EROFS, 70},
        {EISDIR, 75}, {ENXIO, 68},   {ENOMEDIUM, 68},    {EIO, 57},    {EPROTO, 57},
    };
    for (const auto& [host, number] : table) {
        EXPECT_EQ(runtimeErrorFromErrno(host), number) << host;
        try {
            throwFromErrno(host);
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), number);
        }
    }
}

}  // namespace
}  // namespace vellorin::platform
