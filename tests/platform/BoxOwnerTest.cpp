// Which window each of the desktop's boxes stands in front of.

#include "platform/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gmock/gmock.h>

namespace orvandel {
namespace {

using namespace testing;

/// Windows of a program, and a button in one of them whose command asks boxes.
class BoxOwner : public Test {
protected:
    BoxOwner()
    {
        for (QWidget* window : {&asking, &other, &about}) {
            window->resize(300, 200);
            window->show();
        }
        about.setObjectName("about");
        m_button.setParent(&asking);
        QObject::connect(&m_button, &QPushButton::clicked, [this] { askedFromButton(); });
        m_answer.callOnTimeout([this] { answer(); });
        m_answer.start(10);
    }

    /// The user clicks the button. Before its command asks, the focus goes to the other window, as a window
    /// manager may give it to any window while a box closes.
    void click(std::function<void()> ask)
    {
        m_ask = std::move(ask);
        QTest::mouseClick(&m_button, Qt::LeftButton);
    }

    DesktopPrompts prompts;
    QWidget asking;
    QWidget other;
    QWidget about;
    /// The parent of each box that was shown, and the window that it stands in front of.
    std::vector<QWidget*> parents;
    std::vector<QWindow*> owners;

private:
    void askedFromButton()
    {
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        m_ask();
    }

    void answer()
    {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            parents.push_back(box->parentWidget());
            owners.push_back(box->windowHandle()->transientParent());
            box->reject();
        }
    }

    QPushButton m_button{"Ask"};
    QTimer m_answer;
    std::function<void()> m_ask;
};

TEST_F(BoxOwner, EveryBoxStandsInFrontOfTheWindowThatItWasAskedFromWhicheverIsActive)
{
    click([this] {
        prompts.inform("Done.");
        prompts.input({.prompt = "Name:"});
        prompts.chooseFile({.title = "Open"});
        prompts.chooseColour(Colour());
        prompts.waitFor({.text = "Opening", .endsWithin = [](auto) { return false; }});
    });
    EXPECT_THAT(parents, ElementsAre(&asking, &asking, &asking, &asking, &asking));
    EXPECT_THAT(owners, Each(asking.windowHandle()));
}

TEST_F(BoxOwner, ABoxAboutAWindowStandsInFrontOfItWhileItIsShown)
{
    const auto askAbout = [this] { prompts.show({.text = "Save?", .window = "about"}); };
    click(askAbout);
    about.showMinimized();
    click(askAbout);
    about.hide();
    click(askAbout);
    EXPECT_THAT(parents, ElementsAre(&about, &asking, &asking));
}

TEST_F(BoxOwner, AWindowThatMayDeleteItselfOnlyOwnsItsBoxesOnTheScreen)
{
    asking.setAttribute(Qt::WA_DeleteOnClose);
    click([this] { prompts.inform("Done."); });
    EXPECT_THAT(parents, ElementsAre(nullptr));
    EXPECT_THAT(owners, ElementsAre(asking.windowHandle()));
    asking.setAttribute(Qt::WA_DeleteOnClose, false);
}

} // namespace
} // namespace orvandel
