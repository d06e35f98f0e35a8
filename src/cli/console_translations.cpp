#include "cli/console_translations.h"

#include <atomic>
#include <filesystem>
#include <latch>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/translation.h"

namespace vellorin::cli {

namespace {

std::atomic<const ConsoleTranslations*> installed{nullptr};

std::string lookUp(const char* context, const char* sourceText, int count) {
    const ConsoleTranslations* translations = installed.load();
    return translations != nullptr ? translations->translate(context, sourceText, count)
                                   : std::string(sourceText);
}

}  // namespace

ConsoleTranslations::ConsoleTranslations(const MessageLanguage& language, const std::string& folder,
                                         const std::string& qtFolder) {
    // Asked last, so that the language's catalogue has the last word, and a text it lacks
    // still gets its English plural.
    const bool english = add(folder, "vellorin", {"en"});
    found_ = language.english ? english : add(folder, "vellorin", language.languages);
    // Qt's own words follow only a language the program speaks.
    if (found_ && !language.english)
        add(qtFolder, "qtbase", language.languages);
}

ConsoleTranslations::~ConsoleTranslations() {
    const ConsoleTranslations* self = this;
    if (installed.compare_exchange_strong(self, nullptr))
        platform::installTextLookup(nullptr);
}

bool ConsoleTranslations::add(const std::string& folder, const std::string& name,
                              const std::vector<std::string>& languages) {
    const std::optional<std::string> file = catalogueFile(folder, name, languages);
    if (!file)
        return false;
    std::optional<QmCatalogue> catalogue = QmCatalogue::open(*file);
    if (!catalogue)
        return false;
    catalogues_.insert(catalogues_.begin(), std::move(*catalogue));
    return true;
}

std::string ConsoleTranslations::translate(const char* context, const char* sourceText,
                                           int count) const {
    std::string text = sourceText;
    for (const QmCatalogue& catalogue : catalogues_)
        if (std::optional<std::string> found = catalogue.find(context, sourceText, "", count)) {
            text = std::move(*found);
            break;
        }
    return count >= 0 ? platform::withCount(text, static_cast<std::size_t>(count)) : text;
}

void ConsoleTranslations::install() const {
    installed.store(this);
    platform::installTextLookup(lookUp);
}

std::string ConsoleTranslations::folderBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / ".." / "share" / "vellorin" / "translations").string();
}

std::string ConsoleTranslations::qtFolder() {
    return VELLORIN_QT_TRANSLATIONS;
}

std::string qtText(const char* sourceText) {
    static constexpr const char* kQtContext = "QCommandLineParser";
    return platform::translate(kQtContext, sourceText);
}

namespace {

// Counted down once the process's catalogues are read and `installed` points at them.
std::latch* catalogueRead = nullptr;

std::string lookUpOnceRead(const char* context, const char* sourceText, int count) {
    catalogueRead->wait();
    return lookUp(context, sourceText, count);
}

}  // namespace

void installConsoleTranslations() {
    if (catalogueRead != nullptr)
        return;
    // Both kept for the whole process, never destroyed: a thread may translate until it ends.
    catalogueRead = new std::latch(1);
    // Only the lookup that waits is installed: the window installs its own once it starts,
    // which the end of this read must not replace.
    platform::installTextLookup(lookUpOnceRead);
    const auto read = [] {
        installed.store(new ConsoleTranslations(processMessageLanguage(),
                                                ConsoleTranslations::folderBesideProgram(),
                                                ConsoleTranslations::qtFolder()));
        catalogueRead->count_down();
    };
    try {
        std::thread(read).detach();
    } catch (const std::system_error&) {
        read();  // no thread to be had: read here
    }
}

}  // namespace vellorin::cli
