// Every window of the program as a user meets it, in each language the program speaks, looked
// over control by control: each caption of a fixed-size control is whole on screen, each frame
// keeps its border off its controls, and each control has a name that assistive technology can
// speak. A translation that does not fit its control is shortened, never its font.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "frm_vellorin_fixture.h"
#include "ui/accessible_controls.h"
#include "ui/dialog_font.h"
#include "ui/elided_label.h"
#include "ui/fitted_font.h"
#include "ui/frm_about.h"
#include "ui/frm_welcome.h"
#include "ui/program_translations.h"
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
        savePictureIfAsked(shownWindow, QString::fromLatin1(where));
        check(shownWindow);
    }

    void inspectModal(const char* entry, const WindowCheck& check) {
        seam.onModal([&](QDialog& dialog) { inspect(entry, dialog, check); });
        menu(entry);
    }
};

// The same survey with the program's catalogues of a language installed, each window opened in it.
class LanguageSurveyTest : public WindowSurveyTest,
                           public ::testing::WithParamInterface<const char*> {
protected:
    LanguageSurveyTest()
        : translations_(QLocale(QString::fromLatin1(GetParam())),
                        QStringLiteral(VELLORIN_CATALOGUE_FOLDER)) {}

    void SetUp() override {
        WindowSurveyTest::SetUp();
        ASSERT_TRUE(translations_.found()) << "no catalogue for " << GetParam();
    }

private:
    const ui::ProgramTranslations translations_;
};

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageSurveyTest, ::testing::Values("en", "de", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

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

// A control by its name and kind, and its caption, so that a translation that does not fit is
// named.
std::string describe(const QWidget& control) {
    const QString caption = captionOf(control);
    return control.objectName().toStdString() + " (" + control.metaObject()->className() + ")" +
           (caption.isEmpty() ? "" : " \"" + caption.toStdString() + "\"");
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

TEST_P(LanguageSurveyTest, EveryFixedSizeCaptionFitsItsControl) {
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

// The sizes the windows are designed in: 8 points in the main window and the greeting, 8.25 in
// the auxiliary windows, 9.75 for the side frames' captions, 12 for the greeting itself.
const std::set<double> kDesignedSizes{8.0, 8.25, 9.75, 12.0};

// What keeps `window` from showing one size for each kind of text, its design size: a kind of
// text in more than one size, a caption in a size no window is designed in, a label that writes
// on another baseline than the first of the labels beside it on its line.
std::vector<std::string> captionSizeFaults(QWidget& window) {
    std::map<std::string, std::map<double, std::string>> sizesByKind;
    std::map<std::pair<QWidget*, int>, std::vector<const QLabel*>> labelsByRow;
    for (QWidget* control : controlsOf(window)) {
        if (!control->isVisibleTo(&window) || captionOf(*control).isEmpty())
            continue;
        sizesByKind[kindOf(control->font())][control->font().pointSizeF()] = describe(*control);
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label != nullptr && !label->wordWrap())
            labelsByRow[{label->parentWidget(), label->y()}].push_back(label);
    }
    std::vector<std::string> faults;
    for (const auto& [kind, sizes] : sizesByKind) {
        std::string seen;
        for (const auto& [size, control] : sizes) {
            seen += " " + control + " at " + std::to_string(size);
            if (kDesignedSizes.count(size) == 0)
                faults.push_back(control + " at " + std::to_string(size) + " points");
        }
        if (sizes.size() > 1)
            faults.push_back(kind + " in several sizes:" + seen);
    }
    for (const auto& [row, labels] : labelsByRow) {
        for (const QLabel* label : labels) {
            if (baselineOf(*label) != baselineOf(*labels.front()))
                faults.push_back(describe(*label) + " off the baseline of " +
                                 describe(*labels.front()));
        }
    }
    return faults;
}

// The lines of `text` that are not shown as written, whole on one line of the box: each one that
// is wider than the box or that the box wraps.
std::vector<std::string> linesNotShownAsWritten(const QPlainTextEdit& text) {
    const QFontMetrics metrics(text.document()->defaultFont());
    const int room =
        text.viewport()->width() - 2 * static_cast<int>(text.document()->documentMargin());
    // The box lays out only the lines it has shown so far; lay out all of them.
    const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(text.document()->documentLayout());
    std::vector<std::string> faults;
    for (QTextBlock line = text.document()->begin(); line.isValid(); line = line.next()) {
        const std::string quoted = '"' + line.text().toStdString() + '"';
        if (metrics.horizontalAdvance(line.text()) > room)
            faults.push_back("wider than its box: " + quoted);
        if (layout != nullptr)
            layout->ensureBlockLayout(line);
        if (line.layout() != nullptr && line.layout()->lineCount() > 1)
            faults.push_back("wrapped by the box: " + quoted);
    }
    return faults;
}

// The text box drawn at `scale`: with the focus, as a user sees it once it has opened, or without.
QImage pictureOf(QPlainTextEdit& text, double scale, bool focused) {
    if (focused) {
        QApplication::setActiveWindow(text.window());
        text.setFocus();
    } else {
        text.clearFocus();
    }
    processEvents();
    QImage picture(text.viewport()->size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    text.viewport()->render(&picture);
    return picture;
}

// Whether `text` draws a text cursor at `scale`: its picture with the focus differs from the
// picture without it (the box's frame, which shows the focus, is left out).
bool showsATextCursor(QPlainTextEdit& text, double scale) {
    const QImage withFocus = pictureOf(text, scale, true);
    const QImage withoutFocus = pictureOf(text, scale, false);
    text.setFocus();
    return withFocus != withoutFocus;
}

// One size for each kind of text in a window, its design size, so neighbouring captions never
// differ, and labels that stand side by side on one line write on one baseline.
TEST_P(LanguageSurveyTest, CaptionsOfOneKindShareOneSizeAndLineUp) {
    surveyEveryWindow([](QWidget& shownWindow) {
        EXPECT_EQ(captionSizeFaults(shownWindow), std::vector<std::string>{});
    });
}

// The Help windows' texts break their lines only where the texts break them: every line stands
// whole within the box, the box wraps none of them again, and the read-only text shows no cursor.
TEST_P(LanguageSurveyTest, HelpTextsKeepTheirOwnLineBreaks) {
    int textsSeen = 0;
    surveyEveryWindow([&](QWidget& shownWindow) {
        for (auto* text : shownWindow.findChildren<QPlainTextEdit*>("Text1")) {
            ++textsSeen;
            EXPECT_EQ(linesNotShownAsWritten(*text), std::vector<std::string>{});
            EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
            EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
            for (const double scale : {1.0, 1.5, 2.0}) {
                EXPECT_FALSE(showsATextCursor(*text, scale))
                    << "a text cursor in read-only text at the scale factor " << scale;
            }
        }
    });
    EXPECT_EQ(textsSeen, 3);
}

// The two checks above on small windows that show the faults they look for: each fault is
// found, and a window without it passes.
struct CaptionSizeCase {
    const char* what;
    std::function<void(QWidget& window)> build;
    std::vector<const char*> namedInFaults;  // empty: no fault
};

QLabel* labelAt(QWidget& window, const char* name, const char* caption, const QFont& font, int x,
                int y = 10) {
    auto* label = new QLabel(caption, &window);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, 120, 16);
    return label;
}

QFont boldDesignFont(double pointSize) {
    QFont font = ui::designFont(pointSize);
    font.setBold(true);
    return font;
}

TEST(SurveyChecks, FindSiblingCaptionsOfDifferentSizes) {
    guiApplication();
    const CaptionSizeCase cases[] = {
        {"every kind of text at its one design size",
         [](QWidget& window) {
             labelAt(window, "Label1", "ICQ path:", boldDesignFont(9.75), 0, 0);
             labelAt(window, "Label2", "Bookmarks", ui::designFont(8.0), 0, 20);
             labelAt(window, "Label3", "UIN(s)", ui::designFont(8.0), 130, 20);
         },
         {}},
        {"one of two neighbours shrunk on its own",
         [](QWidget& window) {
             labelAt(window, "Label1", "Bookmarks", ui::designFont(8.0), 0);
             labelAt(window, "Label2", "Contact List(s)", ui::designFont(7.75), 130);
         },
         {"Label1", "Label2"}},
        {"all captions shrunk together below the design size",
         [](QWidget& window) {
             labelAt(window, "Label1", "Hello Tarnwick", boldDesignFont(11.5), 0);
             labelAt(window, "Label2", "Welcome", boldDesignFont(11.5), 130);
         },
         {"11.5"}},
        {"a name one pixel below the text beside it",
         [](QWidget& window) {
             labelAt(window, "Label1", "Copyright © 1999-", ui::designFont(8.25), 0);
             labelAt(window, "Label2", "Author", ui::designFont(8.25), 130)
                 ->setContentsMargins(0, 1, 0, 0);
         },
         {"Label2"}},
    };
    for (const CaptionSizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 40);
        c.build(window);
        showWindow(window);
        const std::vector<std::string> faults = captionSizeFaults(window);
        EXPECT_EQ(faults.empty(), c.namedInFaults.empty()) << ::testing::PrintToString(faults);
        for (const char* name : c.namedInFaults) {
            EXPECT_TRUE(std::any_of(
                faults.begin(), faults.end(),
                [&](const std::string& fault) { return fault.find(name) != std::string::npos; }))
                << name << " in " << ::testing::PrintToString(faults);
        }
    }
}

struct HelpTextCase {
    const char* what;
    QPlainTextEdit::LineWrapMode wrapping;
    const char* text;
    std::vector<std::string> faults;
};

TEST(SurveyChecks, FindHelpTextLinesTheBoxWrapsOrCuts) {
    guiApplication();
    const char* const longLine = "Choose the drive and folder of your back up on any drive";
    const HelpTextCase cases[] = {
        {"short lines in a box that does not wrap",
         QPlainTextEdit::NoWrap,
         "Back up\r\nRestore",
         {}},
        {"short lines in a box that wraps", QPlainTextEdit::WidgetWidth, "Back up\r\nRestore", {}},
        {"a long line the box wraps",
         QPlainTextEdit::WidgetWidth,
         longLine,
         {std::string("wider than its box: \"") + longLine + '"',
          std::string("wrapped by the box: \"") + longLine + '"'}},
        {"a long line the box cuts at its edge",
         QPlainTextEdit::NoWrap,
         longLine,
         {std::string("wider than its box: \"") + longLine + '"'}},
    };
    for (const HelpTextCase& c : cases) {
        SCOPED_TRACE(c.what);
        QPlainTextEdit box;
        box.setFont(ui::dialogFont());
        box.setLineWrapMode(c.wrapping);
        box.setPlainText(QString::fromUtf8(c.text));
        box.resize(180, 120);
        showWindow(box);
        EXPECT_EQ(linesNotShownAsWritten(box), c.faults);
    }
}

// As on Windows: the top border runs through the middle of the caption, the caption stands on it
// near the left, and no control inside lies on a border line or under the caption.
TEST_P(LanguageSurveyTest, FramesKeepTheirBorderAndCaptionOffTheirControls) {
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
TEST_P(LanguageSurveyTest, EveryControlHasAnAccessibleNameAndDecorationsAreLeftOut) {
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

// The translator in place for one test, above the program's own, and gone after it.
class MarkedTexts {
public:
    MarkedTexts() { QCoreApplication::installTranslator(&translator_); }
    ~MarkedTexts() { QCoreApplication::removeTranslator(&translator_); }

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
