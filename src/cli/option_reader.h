// The command line's words read into options and positional words, in the forms the program
// has always accepted: "--name value" and "--name=value" for an option with a value, "--name"
// for one without; one dash with letters is a group of one-letter options ("-hv"), the last of
// which may take the rest of the word, or the next word, as its value ("-pX", "-p X", "-p=X");
// a lone "-" is a positional word; after "--" every word is one; options may follow positional
// words. An option's value is the next word as it stands, even when it starts with a dash.
//
// Reading goes through every word; the error it reports is the last missing or unexpected
// value when there is one, else the unknown options, in the words of Qt's catalogue.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vellorin::cli {

// An option the reader knows: its names, and the name of its value.
struct OptionForm {
    std::vector<std::string> names;  // "h", "help": one letter for one dash, longer for two
    std::string valueName;           // empty for an option without a value
};

class OptionReader {
public:
    explicit OptionReader(std::vector<OptionForm> options) : options_(std::move(options)) {}

    // Reads `words` (the program's name first, which is skipped). False when something is
    // wrong; errorText() then says what.
    bool read(const std::vector<std::string>& words);

    // Whether the option with the name `name` was given (under any of its names).
    bool isSet(const std::string& name) const;

    // The option's values, in the order given; its last one, or empty.
    std::vector<std::string> values(const std::string& name) const;
    std::string value(const std::string& name) const;

    const std::vector<std::string>& positional() const { return positional_; }

    // The one-line reason the words are wrong, in the program's language.
    std::string errorText() const;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t indexOf(const std::string& name) const;
    bool found(const std::string& name);
    bool takeValue(const std::string& name, const std::string& word,
                   const std::vector<std::string>& words, std::size_t& at);
    void readShortOptions(const std::string& word, const std::vector<std::string>& words,
                          std::size_t& at, bool& wrong);

    std::vector<OptionForm> options_;
    std::vector<std::size_t> given_;                // the options given, by index, in order
    std::vector<std::vector<std::string>> values_;  // by option index
    std::vector<std::string> positional_;
    std::vector<std::string> unknown_;
    std::string valueError_;
};

}  // namespace vellorin::cli
