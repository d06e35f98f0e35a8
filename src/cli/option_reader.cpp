/*
 * Sorts the command line's words into options, their values and positional words. read walks the
 * words once with a shared position, which takeValue moves on when it uses the next word as a
 * value. Options are kept by their index in options_, so the names of one option share one record.
 * The queries answer from what the last read stored, and errorText gives the reason after a read
 * that returned false.
 */
#include "cli/option_reader.h"

#include <algorithm>

#include "cli/console_translations.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

// The length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t sequenceLength(unsigned char lead) {
    // The highest lead bytes are tested first. A letter with lead byte 0xD0 takes two bytes, so an
    // unknown Cyrillic option is reported as a whole letter.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

}  // namespace

std::size_t OptionReader::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (std::find(options_[i].names.begin(), options_[i].names.end(), name) !=
            options_[i].names.end())
            return i;
    return kNone;
}

// Notes an option word; false, and the name kept as unknown, when no option has that name.
bool OptionReader::found(const std::string& name) {
    const std::size_t index = indexOf(name);
    if (index == kNone) {
        unknown_.push_back(name);
        return false;
    }
    given_.push_back(index);
    return true;
}

// Takes the value of option `name`, written as `word`: after its "=", or the next word.
bool OptionReader::takeValue(const std::string& name, const std::string& word,
                             const std::vector<std::string>& words, std::size_t& at) {
    const std::size_t index = indexOf(name);
    // readShortOptions can end on an unknown letter; found has already recorded it, so no second
    // error is raised here.
    if (index == kNone)
        return true;
    const std::size_t equals = word.find('=');
    if (!options_[index].valueName.empty()) {
        // "--name=" gives an empty value and is not an error.
        if (equals != std::string::npos) {
            values_[index].push_back(word.substr(equals + 1));
            return true;
        }
        if (at + 1 >= words.size()) {
            valueError_ = platform::withArguments(qtText("Missing value after '%1'."), {word});
            return false;
        }
        // Moving `at` on keeps read from treating the value as a word of its own.
        values_[index].push_back(words[++at]);
        return true;
    }
    if (equals != std::string::npos) {
        valueError_ = platform::withArguments(qtText("Unexpected value after '%1'."),
                                              {word.substr(0, equals)});
        return false;
    }
    return true;
}

// A word of one dash: each letter an option, until one that takes a value, which takes the
// rest of the word (after an "=" when there is one), or, at the word's end, the next word.
void OptionReader::readShortOptions(const std::string& word, const std::vector<std::string>& words,
                                    std::size_t& at, bool& wrong) {
    std::string name;
    for (std::size_t pos = 1; pos < word.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(word[pos]));
        name = word.substr(pos, length);
        pos += length;
        // The remaining letters are still read after an unknown one, so a single pass reports all
        // the unknown letters of the group.
        if (!found(name)) {
            wrong = true;
            continue;
        }
        const bool rest = pos < word.size();
        if (!options_[indexOf(name)].valueName.empty()) {
            // Nothing is left in the word, so takeValue below looks to the next word for the
            // value.
            if (!rest)
                break;
            // Both "-pX" and "-p=X" store "X".
            values_[indexOf(name)].push_back(word.substr(word[pos] == '=' ? pos + 1 : pos));
            return;
        }
        // In "-h=x", where h takes no value, the loop stops here and takeValue reports the
        // unexpected value.
        if (rest && word[pos] == '=')
            break;
    }
    if (!takeValue(name, word, words, at))
        wrong = true;
}

bool OptionReader::read(const std::vector<std::string>& words) {
    given_.clear();
    // One list for each option, at the same index as in options_; takeValue and readShortOptions
    // index it unchecked.
    values_.assign(options_.size(), {});
    positional_.clear();
    unknown_.clear();
    valueError_.clear();
    bool wrong = false;
    bool onlyPositional = false;
    for (std::size_t at = 1; at < words.size(); ++at) {
        const std::string& word = words[at];
        // The length test makes both "-" and an empty word positional, and it lets the branches
        // below read word[1].
        if (onlyPositional || word.size() < 2 || word[0] != '-') {
            positional_.push_back(word);
        } else if (word == "--") {
            onlyPositional = true;
        } else if (word[1] == '-') {
            // For "--name=value" the '=' is at 6, so 6 - 2 = 4 units are taken. Without '=' the
            // count is huge and substr stops at the word's end.
            const std::string name = word.substr(2, word.find('=') - 2);
            // An unknown option does not take the next word: in "--foo bar", with foo unknown,
            // "bar" becomes positional.
            if (!found(name) || !takeValue(name, word, words, at))
                wrong = true;
        } else {
            readShortOptions(word, words, at, wrong);
        }
    }
    return !wrong;
}

bool OptionReader::isSet(const std::string& name) const {
    // An unknown name yields kNone, which found never stores, so the answer is false.
    return std::find(given_.begin(), given_.end(), indexOf(name)) != given_.end();
}

std::vector<std::string> OptionReader::values(const std::string& name) const {
    const std::size_t index = indexOf(name);
    // values_ is empty until the first read, so the index must not be used before then.
    return index == kNone || values_.empty() ? std::vector<std::string>{} : values_[index];
}

// The last one given wins. An empty result can mean either no value or "--name="; isSet tells the
// two apart.
std::string OptionReader::value(const std::string& name) const {
    const std::vector<std::string> all = values(name);
    return all.empty() ? std::string() : all.back();
}

std::string OptionReader::errorText() const {
    if (!valueError_.empty())
        return valueError_;
    if (unknown_.size() == 1)
        return platform::withArguments(qtText("Unknown option '%1'."), {unknown_.front()});
    if (unknown_.empty())
        return {};
    std::string names;
    // Names appear in the order they were met, repeats included.
    for (const std::string& name : unknown_)
        names += (names.empty() ? "" : ", ") + name;
    return platform::withArguments(qtText("Unknown options: %1."), {names});
}

}  // namespace vellorin::cli
