// The real user-dialog seam: QMessageBox with the box's icon, buttons, default button, title and
// text, and the answer for each way a user closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui_test_support.h"
#include "ui/program_translations.h"
#include "ui/user_interface.h"

namespace vellorin::ui {
namespace {

// What was on screen while the box was open.
struct SeenBox {
    // These values remain if the callback in showAndAnswer never gets to record a box. The text
    // format starts as AutoText, so an unrecorded box cannot pass for one shown as plain text.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::TextFormat format = Qt::AutoText;
    QStringList captions;  // the buttons', from left to right
};

using UserAction = std::function<void(QMessageBox&)>;

// Esc presses the box's escape button: Cancel where there is one, otherwise the only button, so a
// box with OK alone answers Ok.
const UserAction pressEsc = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
// Return presses the default button, so the answer depends on which button the box was given as
// default.
const UserAction pressEnter = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
// QMessageBox treats close() like Esc: it answers with the escape button.
const UserAction closeBox = [](QMessageBox& box) { box.close(); };
// Needs a box that has an OK button, since button() returns null for a standard button the box
// lacks.
const UserAction clickOk = [](QMessageBox& box) {
    testing::clickButton(*box.button(QMessageBox::Ok));
};

// Shows `box` through the seam; once it is open, records it and lets `act` answer it. With
// `picture` given, a picture of the open box goes by that name where scripts/screenshots asks.
MessageAnswer showAndAnswer(const MessageBox& box, const UserAction& act, SeenBox& seen,
                            const QString& picture = {}) {
    // Set up before showMessage, which returns only once the box is answered; the timer fires in
    // the event loop that runs meanwhile. Capturing by reference works because this function is
    // still waiting in showMessage then.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT returns from the lambda only, which is allowed because the lambda
        // returns void; the enclosing function returns a value and could not use it.
        ASSERT_NE(shown, nullptr) << testing::describeOpenWindows();
        if (!picture.isEmpty())
            testing::savePictureIfAsked(*shown, picture);
        // The values follow the order of SeenBox's fields; the empty last one is the captions,
        // filled below.
        seen = {shown->icon(),
                shown->text(),
                shown->windowTitle(),
                shown->standardButtons(),
                shown->standardButton(shown->defaultButton()),
                shown->textFormat(),
                {}};
        for (QAbstractButton* button : shown->buttons())
            seen.captions << button->text();
        // Sorted by text, so the expected captions do not depend on how the desktop's style
        // arranges the buttons.
        seen.captions.sort();
        // Comes last, because it closes the box that everything above reads from.
        act(*shown);
    });
    QtUserInterface seam;
    return seam.showMessage(box);
}

TEST(QtUserInterface, ShowsTheBoxAsGivenAndAnswersForEachWayOfClosingIt) {
    const struct {
        MessageBox box;
        const UserAction& act;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        MessageAnswer answer;
    } cases[] = {
        {{"Sorry - unable to locate your ICQ folder.\rYou have to do this manually.",
          MessageIcon::Exclamation, MessageButtons::Ok, "Couldn't find ICQ"},
         pressEsc,
         QMessageBox::Warning,
         QMessageBox::Ok,
         QMessageBox::Ok,
         MessageAnswer::Ok},
        {{"Please insert an empty floppy disk.", MessageIcon::Critical, MessageButtons::OkCancel,
          "OOPS! Floppy disk not found!"},
         pressEsc,
         QMessageBox::Critical,
         QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok,
         MessageAnswer::Cancel},
        {{"Sure?", MessageIcon::Information, MessageButtons::OkCancel, "IMPORTANT!",
          MessageAnswer::Cancel},
         pressEnter,
         QMessageBox::Information,
         QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Cancel,
         MessageAnswer::Cancel},
        {{"Error closing key.", MessageIcon::None, MessageButtons::OkCancel},
         clickOk,
         QMessageBox::NoIcon,
         QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok,
         MessageAnswer::Ok},
        {{"x", MessageIcon::Critical, MessageButtons::OkCancel},
         closeBox,
         QMessageBox::Critical,
         QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Ok,
         MessageAnswer::Cancel},
        {{"x", MessageIcon::Information, MessageButtons::Ok},
         closeBox,
         QMessageBox::Information,
         QMessageBox::Ok,
         QMessageBox::Ok,
         MessageAnswer::Ok},
    };
    int shown = 0;
    for (const auto& test : cases) {
        SeenBox seen;
        // Counts from 1 in table order, so moving a row renames its picture.
        const QString picture = QStringLiteral("message box %1").arg(++shown);
        // Fills `seen`, which the checks below read.
        EXPECT_EQ(showAndAnswer(test.box, test.act, seen, picture), test.answer) << test.box.text;
        EXPECT_EQ(seen.icon, test.icon) << test.box.text;
        EXPECT_EQ(seen.buttons, test.buttons) << test.box.text;
        EXPECT_EQ(seen.defaultButton, test.defaultButton) << test.box.text;
        // Rows that give no title are checked against MessageBox's own default, which the next
        // test spells out.
        EXPECT_EQ(seen.title.toStdString(), test.box.title);
    }
}

// Each \r becomes one \n, so the doubled one leaves an empty line, and the tags and "&amp;" arrive
// unchanged. PlainText matters because AutoText would take the <b> for rich text.
TEST(QtUserInterface, CarriageReturnsBreakLinesAndTextIsNeverMarkup) {
    MessageBox box;
    box.text = "Stay in touch.\rBack up often.\r\rThank you <b>&amp;</b>";
    SeenBox seen;
    showAndAnswer(box, pressEnter, seen, QStringLiteral("message box of lines"));
    EXPECT_EQ(seen.text, "Stay in touch.\nBack up often.\n\nThank you <b>&amp;</b>");
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.title, "Tarnwick Vellorin v3.5");
}

// The boxes' own texts name their buttons ("click ''Cancel''"), so the buttons speak the same
// language as the texts, with Qt's catalogues or without.
TEST(QtUserInterface, ButtonsSpeakTheProgramsLanguage) {
    const MessageBox box{"x", MessageIcon::Exclamation, MessageButtons::OkCancel};
    // Captions are listed in sorted order, not as laid out: "OK" comes before "Отмена" because
    // Latin letters sort before Cyrillic ones.
    const std::pair<const char*, QStringList> languages[] = {
        {"en", {"Cancel", "OK"}}, {"de", {"Abbrechen", "OK"}}, {"ru", {"OK", "Отмена"}}};
    for (const auto& [language, captions] : languages) {
        // Made anew for each language and alive until the box has been answered.
        const ui::ProgramTranslations translations(QLocale(QString::fromLatin1(language)),
                                                   QStringLiteral(VELLORIN_CATALOGUE_FOLDER));
        SeenBox seen;
        showAndAnswer(box, pressEsc, seen);
        EXPECT_EQ(seen.captions, captions) << language;
    }
}

TEST(QtUserInterface, PendingEventsRunAndModalWindowsReturnTheirResult) {
    QtUserInterface seam;
    bool ran = false;
    // A zero timer still waits for the event loop, so `ran` can only turn true inside
    // processPendingEvents.
    QTimer::singleShot(0, [&] { ran = true; });
    seam.processPendingEvents();
    EXPECT_TRUE(ran);

    QDialog dialog;
    // Queued before execModal, whose event loop then runs accept() and so ends the dialog.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    EXPECT_EQ(seam.execModal(dialog), QDialog::Accepted);
}

}  // namespace
}  // namespace vellorin::ui
