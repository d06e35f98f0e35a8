/*
 * Backs a text with a string or, for large requests, a page block.
 */
#include "platform/wine/registry/registry_text.h"

namespace vellorin::platform {

// Members initialise in declaration order, so both sizes read the already filled string_.
RegistryText::RegistryText(std::string text)
    : string_(std::move(text)), size_(string_.size()), capacity_(string_.size()) {}

RegistryText RegistryText::withRoom(std::size_t capacity) {
    RegistryText text;
    if (capacity < kPageBlockFrom) {
        // These zero bytes are only room: size_ stays 0 until grow().
        text.string_.resize(capacity);
        text.capacity_ = capacity;
        return text;
    }
    text.pages_ = PageBlock(capacity);
    text.pages_.populate(capacity);
    text.capacity_ = text.pages_.size();
    return text;
}

}  // namespace vellorin::platform
