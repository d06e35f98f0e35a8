// The bytes of a registry file held in memory, in a buffer of their own.
//
// A buffer of a megabyte or more is a page block (registry_pages.h), made present before it is
// filled; a smaller one is ordinary heap memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/wine/registry/registry_pages.h"

namespace vellorin::platform {

class RegistryText {
public:
    RegistryText() = default;
    // Text already in memory, taken as it is.
    explicit RegistryText(std::string text);

    // An empty text with room for `capacity` bytes or more. Throws std::bad_alloc when the
    // memory cannot be had.
    static RegistryText withRoom(std::size_t capacity);

    std::string_view view() const { return {data(), size_}; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }

    // The room after the text, to write more of it into; grow() then takes in what was written.
    char* end() { return data() + size_; }
    void grow(std::size_t written) { size_ += written; }

private:
    const char* data() const { return pages_.data() != nullptr ? pages_.data() : string_.data(); }
    char* data() { return pages_.data() != nullptr ? pages_.data() : string_.data(); }

    std::string string_;  // a text given as a string, or a small buffer
    PageBlock pages_;     // a large buffer
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace vellorin::platform
