// Every window of the program as a user meets it, looked over control by control: each caption
// of a fixed-size control is whole on screen, each frame keeps its border off its controls, and
// each control has a name that assistive technology can speak.
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "cli/program_translations.h"
#include "frm_vellorin_fixture.h"
#include "platform/translation.h"
#include "ui/accessible_controls.h"
#include "ui/elided_label.h"
#include "ui/fitted_font.h"
#include "ui/frm_about.h"
#include "ui/frm_welcome.h"
#include "ui/windows_frame.h"

namespace vellorin::testing {
namespace {

using WindowCheck = std::function<void(QWidget& window)>;

class WindowSurveyTest : public MainWindowTest {
public:
    // Runs `check` on the greeting, the main window's three pages, the new-folder dialog, the
    // three Help windows and the About window, each open as the user sees it; the backup side
    // stands in a folder with a long path. With VELLORIN_SCREENSHOTS naming a folder, a picture
    // of each window goes there too.
    void surveyEveryWindow(const WindowCheck& check) {
        installIcq();
        const std::filesystem::path deep =
            prefix.driveC() / "Резервные копии" / "Папка с очень длинным именем" / "Last folder";
        std::filesystem::create_directories(deep);
        FixedUser user;
        {
            auto* greeting = new ui::frmWelcome(user, {});
            showWindow(*greeting);
            inspect("the greeting", *greeting, check);
            greeting->close();
        }
        open();
        inspect("the start page", *window, check);
        for (const char* help : {"mnuHowBackup", "mnuHowRestore"}) {
            menu(help);
            QWidget& helpWindow = findWidget<QWidget>(
                help == std::string("mnuHowBackup") ? "frmHelpBackup" : "frmHelpRestore");
            inspect(help, helpWindow, check);
            helpWindow.close();
        }
        inspectModal("mnuHelpMe", check);
        inspectModal("mnuAbout", check);

        enterBackupPage();
        dir("Dir2").setPath(
            QString::fromUtf8("c:\\Резервные копии\\Папка с очень длинным именем\\Last folder"));
        inspect("the backup page", *window, check);
        seam.onModal([&](QDialog& dialog) { inspect("the new-folder dialog", dialog, check); });
        click("cmdNewFolder");
        menu("mnuRestore");
        inspect("the restore page", *window, check);
        EXPECT_EQ(seam.modals, (std::vector<std::string>{"frmHelpMe", "frmAbout", "frmNewFolder"}));
    }

private:
    static void inspect(const char* where, QWidget& shownWindow, const WindowCheck& check) {
        SCOPED_TRACE(where);
        processEvents();
        const QString pictures = qEnvironmentVariable("VELLORIN_SCREENSHOTS");
        if (!pictures.isEmpty()) {
            const QString name = QString::fromLatin1(where).replace(' ', '-');
            shownWindow.grab().save(pictures + '/' + name + ".png");
        }
        check(shownWindow);
    }

    void inspectModal(const char* entry, const WindowCheck& check) {
        seam.onModal([&](QDialog& dialog) { inspect(entry, dialog, check); });
        menu(entry);
    }
};

// The program's own controls: named by their design name, Qt's inner parts left out, and the
// plain containers and drawn lines, which are no controls, too.
std::vector<QWidget*> controlsOf(QWidget& window) {
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        const QMetaObject* kind = widget->metaObject();
        if (name.isEmpty() || name.startsWith("qt_") || kind == &QWidget::staticMetaObject ||
            kind == &QFrame::staticMetaObject)
            continue;
        controls.push_back(widget);
    }
    return controls;
}

std::string describe(const QWidget& control) {
    return control.objectName().toStdString() + " (" + control.metaObject()->className() + ")";
}

// Where a control draws: the letters of a label sized to its text, the whole box of any other.
QRect inkOf(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr)
        return control.geometry();
    const QFontMetrics metrics = label->fontMetrics();
    const QPoint baseline =
        label->pos() + label->contentsRect().topLeft() +
        QPoint(0, (label->contentsRect().height() - metrics.height()) / 2 + metrics.ascent());
    return metrics.tightBoundingRect(label->text()).translated(baseline);
}

// The new-folder dialog's path is a folder's name, not a caption: a long one is drawn with its
// middle left out, and what is drawn fits.
bool showsAPath(const QWidget& control) {
    return qobject_cast<const ui::ElidedLabel*>(&control) != nullptr;
}

TEST_F(WindowSurveyTest, EveryFixedSizeCaptionFitsItsControl) {
    surveyEveryWindow([](QWidget& shownWindow) {
        for (QWidget* control : controlsOf(shownWindow)) {
            if (showsAPath(*control)) {
                const auto& path = static_cast<const ui::ElidedLabel&>(*control);
                EXPECT_LE(path.fontMetrics().horizontalAdvance(path.shownText()),
                          path.contentsRect().width())
                    << describe(*control);
                continue;
            }
            EXPECT_TRUE(ui::captionFits(*control, control->font()))
                << describe(*control) << " at " << control->font().pointSizeF() << " points";
            EXPECT_GE(control->font().pointSizeF(), ui::kSmallestCaptionPointSize)
                << describe(*control);
            if (auto* frame = qobject_cast<ui::WindowsFrame*>(control)) {
                EXPECT_LE(frame->captionRect().right(), frame->width() - 8) << describe(*frame);
            }
        }
    });
}

// The caption a control shows, empty for one without.
QString captionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title();
    return {};
}

// A kind of text: the face, its weight and slant (an underlined link is of its neighbours' kind).
std::string kindOf(const QFont& font) {
    return font.families().join(',').toStdString() + (font.bold() ? " bold" : "") +
           (font.italic() ? " italic" : "");
}

// Where the first line of a label's text stands, from its parent's top.
int baselineOf(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = label.contentsRect();
    int top = room.top();
    if (label.alignment() & Qt::AlignVCenter)
        top += (room.height() - metrics.height()) / 2;
    else if (label.alignment() & Qt::AlignBottom)
        top += room.height() - metrics.height();
    return label.y() + top + metrics.ascent();
}

// One size for each kind of text in a window, its design size, so neighbouring captions never
// differ, and labels that stand side by side on one line write on one baseline.
TEST_F(WindowSurveyTest, CaptionsOfOneKindShareOneSizeAndLineUp) {
    surveyEveryWindow([](QWidget& shownWindow) {
        std::map<std::string, std::map<double, std::string>> sizesByKind;
        std::map<std::pair<QWidget*, int>, std::vector<const QLabel*>> labelsByRow;
        for (QWidget* control : controlsOf(shownWindow)) {
            if (!control->isVisibleTo(&shownWindow) || captionOf(*control).isEmpty())
                continue;
            sizesByKind[kindOf(control->font())][control->font().pointSizeF()] = describe(*control);
            if (const auto* label = qobject_cast<const QLabel*>(control);
                label != nullptr && !label->wordWrap())
                labelsByRow[{label->parentWidget(), label->y()}].push_back(label);
        }
        // In the program's own faces no caption needs to be set smaller than designed: 8 points
        // in the main window and the greeting, 8.25 in the auxiliary windows, 9.75 for the side
        // frames' captions, 12 for the greeting itself.
        const std::set<double> designed{8.0, 8.25, 9.75, 12.0};
        for (const auto& [kind, sizes] : sizesByKind) {
            std::string seen;
            for (const auto& [size, control] : sizes) {
                seen += " " + control + " at " + std::to_string(size);
                EXPECT_EQ(designed.count(size), 1u) << control << " at " << size << " points";
            }
            EXPECT_EQ(sizes.size(), 1u) << kind << ":" << seen;
        }
        for (const auto& [row, labels] : labelsByRow) {
            for (const QLabel* label : labels)
                EXPECT_EQ(baselineOf(*label), baselineOf(*labels.front()))
                    << describe(*label) << " beside " << describe(*labels.front());
        }
    });
}

// The Help windows' texts break their lines only where the texts break them: every line stands
// whole within the box, the box wraps none of them again, and the read-only text shows no cursor.
TEST_F(WindowSurveyTest, HelpTextsKeepTheirOwnLineBreaks) {
    int textsSeen = 0;
    surveyEveryWindow([&](QWidget& shownWindow) {
        for (auto* text : shownWindow.findChildren<QPlainTextEdit*>("Text1")) {
            ++textsSeen;
            const QFontMetrics metrics(text->document()->defaultFont());
            const int room = text->viewport()->width() -
                             2 * static_cast<int>(text->document()->documentMargin());
            for (QTextBlock line = text->document()->begin(); line.isValid(); line = line.next()) {
                EXPECT_LE(metrics.horizontalAdvance(line.text()), room)
                    << "wider than its box: \"" << line.text().toStdString() << '"';
                if (line.layout() != nullptr && line.layout()->lineCount() > 0) {
                    EXPECT_EQ(line.layout()->lineCount(), 1)
                        << "wrapped by the box: \"" << line.text().toStdString() << '"';
                }
            }
            EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
            EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(text->cursorWidth(), 0) << "a text cursor in read-only text";
        }
    });
    EXPECT_EQ(textsSeen, 3);
}

// As on Windows: the top border runs through the middle of the caption, the caption stands on it
// near the left, and no control inside lies on a border line or under the caption.
TEST_F(WindowSurveyTest, FramesKeepTheirBorderAndCaptionOffTheirControls) {
    int framesSeen = 0;
    surveyEveryWindow([&](QWidget& shownWindow) {
        for (auto* frame : shownWindow.findChildren<ui::WindowsFrame*>()) {
            if (!frame->isVisible())
                continue;
            ++framesSeen;
            SCOPED_TRACE(frame->objectName().toStdString());
            const int border = frame->borderTop();
            const QRect caption = frame->captionRect();
            if (!caption.isEmpty()) {
                EXPECT_NEAR(border, caption.center().y(), 2);
                EXPECT_EQ(caption.top(), 0);
                EXPECT_LE(caption.left(), 10);
            }
            // The letters of the caption, on the baseline of its line.
            const QRect ink = frame->fontMetrics()
                                  .tightBoundingRect(frame->title())
                                  .translated(caption.left(), frame->fontMetrics().ascent());
            const QRect inside(2, border + 2, frame->width() - 4, frame->height() - border - 4);
            for (QWidget* control : controlsOf(*frame)) {
                if (control->parentWidget() != frame || !control->isVisible())
                    continue;
                EXPECT_TRUE(inside.contains(control->geometry())) << describe(*control);
                if (!caption.isEmpty()) {
                    EXPECT_FALSE(ink.intersects(inkOf(*control))) << describe(*control);
                }
            }
            // The etched border itself: the shadow line with the light line inside it.
            const QImage picture = frame->grab().toImage();
            const QRgb shadow = frame->palette().color(QPalette::Dark).rgb();
            const QRgb light = frame->palette().color(QPalette::Light).rgb();
            EXPECT_EQ(picture.pixel(frame->width() - 4, border), shadow);
            EXPECT_EQ(picture.pixel(frame->width() - 4, border + 1), light);
            EXPECT_EQ(picture.pixel(0, frame->height() / 2), shadow);
            EXPECT_EQ(picture.pixel(1, frame->height() / 2), light);
        }
    });
    EXPECT_EQ(framesSeen, 1 + 4 + 4);  // the start page's frame, then four on each page
}

// The objects assistive technology reaches from `root` by walking the accessible tree down.
void collectSpoken(QAccessibleInterface& root, std::set<QObject*>& reached) {
    for (int i = 0; i < root.childCount(); ++i) {
        QAccessibleInterface* child = root.child(i);
        if (child == nullptr || child->object() == nullptr ||
            !reached.insert(child->object()).second)
            continue;
        collectSpoken(*child, reached);
    }
}

// Every control on screen and every menu, as assistive technology finds them (a hidden control
// is not offered; a menu is whenever it drops down), has a name; decorations are not found at all
// in the window's accessible tree.
TEST_F(WindowSurveyTest, EveryControlHasAnAccessibleNameAndDecorationsAreLeftOut) {
    int decorationsSeen = 0;
    surveyEveryWindow([&](QWidget& shownWindow) {
        std::set<QObject*> reached;
        collectSpoken(*QAccessible::queryAccessibleInterface(&shownWindow), reached);
        for (QWidget* widget : shownWindow.findChildren<QWidget*>()) {
            if (widget->isVisibleTo(&shownWindow) && ui::isDecoration(*widget)) {
                ++decorationsSeen;
                EXPECT_EQ(reached.count(widget), 0u) << describe(*widget) << " is spoken";
            }
        }
        for (QWidget* control : controlsOf(shownWindow)) {
            if (!control->isVisibleTo(&shownWindow) && qobject_cast<QMenu*>(control) == nullptr)
                continue;
            if (ui::isDecoration(*control))
                continue;
            if (qobject_cast<QMenu*>(control) == nullptr) {
                EXPECT_EQ(reached.count(control), 1u) << describe(*control) << " is not spoken";
            }
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(spoken, nullptr) << describe(*control);
            EXPECT_FALSE(spoken->text(QAccessible::Name).trimmed().isEmpty())
                << describe(*control) << " has no accessible name";
        }
    });
    // The About window's icon; the side panels on the start page; the ICQ status line's backdrop
    // and the selection's etched line of two on each page.
    EXPECT_EQ(decorationsSeen, 1 + 2 + 3 + 3);
}

TEST_F(WindowSurveyTest, PathFieldsListsAndStatusLinesSayWhatTheyAre) {
    open();
    const std::pair<const char*, const char*> names[] = {
        {"Drive1", "ICQ drive"},          {"Dir1", "ICQ folder"},
        {"Text1", "ICQ folder path"},     {"Text3", "ICQ folder status"},
        {"Drive2", "Back up drive"},      {"Dir2", "Back up folder"},
        {"Text2", "Back up folder path"}, {"Text4", "Back up folder status"},
    };
    // As a screen reader hears them, which for a drop-down list is not its widget's name alone.
    for (const auto& [control, name] : names) {
        QAccessibleInterface* spoken =
            QAccessible::queryAccessibleInterface(&find<QWidget>(control));
        ASSERT_NE(spoken, nullptr) << control;
        EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), name) << control;
    }
}

// A catalogue that translates every text it is asked for: "[tr] " before the English text.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return QStringLiteral("[tr] ") + QString::fromUtf8(sourceText);
    }
};

// The translator and the engine's lookup in place for one test, and gone after it.
class MarkedTexts {
public:
    MarkedTexts() {
        QCoreApplication::installTranslator(&translator_);
        cli::installProgramTranslations(*QCoreApplication::instance());
    }
    ~MarkedTexts() {
        QCoreApplication::removeTranslator(&translator_);
        platform::installTextLookup(nullptr);
    }

private:
    MarkingTranslator translator_;
};

bool marked(const QString& text) {
    return text.startsWith(QStringLiteral("[tr] "));
}

// What a control shows or says, each text with what it is.
std::vector<std::pair<const char*, QString>> textsOf(QWidget& control) {
    std::vector<std::pair<const char*, QString>> texts{
        {"accessible name", control.accessibleName()}, {"tool tip", control.toolTip()}};
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        texts.emplace_back("caption", button->text());
    if (auto* label = qobject_cast<QLabel*>(&control))
        texts.emplace_back("text", label->text());
    if (auto* box = qobject_cast<QGroupBox*>(&control))
        texts.emplace_back("title", box->title());
    if (auto* menu = qobject_cast<QMenu*>(&control)) {
        texts.emplace_back("title", menu->title());
        for (QAction* action : menu->actions())
            texts.emplace_back("entry", action->text());
    }
    if (auto* help = qobject_cast<QPlainTextEdit*>(&control))
        texts.emplace_back("text", help->toPlainText());
    return texts;
}

// Every fixed text of every window, and every box the windows and the engine show, comes
// through the translations: a language added to them leaves no English text behind. The texts
// that stay are names and data: the releases, the author, and the folders and paths.
TEST_F(WindowSurveyTest, EveryFixedTextComesFromTheTranslations) {
    const MarkedTexts translations;
    const std::set<QString> names{"ICQ98a", "ICQ99a", "ICQ99b", QString::fromUtf8(ui::kAuthorName)};
    const std::set<QString> dataControls{"Label2",  // the new-folder dialog's current folder
                                         "Text1",  "Text2", "Drive1", "Drive2", "Dir1", "Dir2"};
    int textsSeen = 0;
    surveyEveryWindow([&](QWidget& shownWindow) {
        EXPECT_TRUE(marked(shownWindow.windowTitle())) << shownWindow.windowTitle().toStdString();
        for (QWidget* control : controlsOf(shownWindow)) {
            for (const auto& [what, text] : textsOf(*control)) {
                // cmdBackRest's placeholder caption, hidden until a page is entered, is its name.
                if (text.isEmpty() || text == control->objectName() || names.count(text) != 0 ||
                    (dataControls.count(control->objectName()) != 0 &&
                     what != std::string("accessible name")))
                    continue;
                ++textsSeen;
                EXPECT_TRUE(marked(text))
                    << describe(*control) << "'s " << what << ": " << text.toStdString();
            }
        }
    });
    EXPECT_GT(textsSeen, 100);

    // A box of the window, and one the engine builds, titles and texts alike.
    click("cmdBackRest");
    menu("mnuBackup");
    click("cmdBackRest");
    ASSERT_FALSE(seam.boxes.empty());
    for (const MessageBox& box : seam.boxes) {
        EXPECT_TRUE(marked(QString::fromStdString(box.title))) << box.title;
        EXPECT_TRUE(marked(QString::fromStdString(box.text))) << box.text;
    }
}

}  // namespace
}  // namespace vellorin::testing
