#include "objects/Panel.h"

#include "objects/ObjectProgram.h"
#include "objects/kinds/CanvasObject.h"
#include "objects/views/ObjectView.h"
#include "plot/PlotView.h"
#include "plot/PointerReadout.h"
#include "support/Widgets.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace orvandel {
namespace {

/// A panel of 1000 by 500 pixels in a window of its own, worked with the mouse and the keyboard.
class PanelOnScreen : public ObjectProgram {
protected:
    PanelOnScreen()
    {
        send("!PPER 20,20");
        panel.resize(1000, 500);
        panel.show();
        panel.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&panel));
    }

    void layOut(std::initializer_list<std::string_view> instructions)
    {
        instruct(instructions);
        catchUp();
    }

    /// Returns what the program has sent.
    std::string catchUp()
    {
        settle();
        flushFrameUpdates(panel);
        return takeSent();
    }

    /// The pixel at a point given as instructions give it.
    static QPoint at(double x, double y) { return QPointF(10 * x, 5 * (100 - y)).toPoint(); }

    std::string click(double x, double y, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(panel.windowHandle(), button, keys, at(x, y));
        return catchUp();
    }

    std::string drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(panel.windowHandle(), Qt::LeftButton, keys, from);
        QTest::mouseMove(panel.windowHandle(), to);
        QTest::mouseRelease(panel.windowHandle(), Qt::LeftButton, keys, to);
        return catchUp();
    }

    std::string type(const QString& text, Qt::Key last)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(panel.windowHandle(), last);
        return catchUp();
    }

    ObjectView& viewOf(std::string_view name) { return *panel.viewOf(object(name)); }

    Panel panel{objects(), app().plot, state().windowOptions};
};

TEST_F(PanelOnScreen, EveryChangeOfAPictureReachesTheScreen)
{
    layOut({"oPlot.P=50,50,40,40,0,10,0,10"});
    // From the screen, because QWidget::grab() would paint afresh.
    const auto shownAt = [&](QPoint point) {
        QCoreApplication::processEvents(); // for the box to lay out its text
        return panel.screen()->grabWindow(panel.winId()).toImage().pixelColor(point);
    };
    const std::tuple<std::string_view, QPoint, QColor> changes[] = {
        {"oBack=12", at(40, 80), Qt::red},
        {"oBack=9", at(40, 80), Qt::blue},
        {"oBack.D=FREC 30,70,50,90,14", at(40, 80), Qt::yellow},
        {"P.D=FREC 0,0,10,10,12", at(70, 30), Qt::red},
        {"P.D=FREC 0,0,10,10,9", at(70, 30), Qt::blue},
    };
    for (const auto& [instruction, point, colour] : changes) {
        shownAt(point);
        layOut({instruction});
        EXPECT_EQ(shownAt(point), colour) << instruction;
    }
}

TEST_F(PanelOnScreen, WidgetsFollowTheirObjectsAndThePanelsSize)
{
    layOut({"oLabel.L=10,90,20,10,,,,12", "oMeter.Huge=-1e30,1e30,2e30,2e30", "oPlot.Vast=0,100,1e9,1e9",
            "oText.Big=0,0,,,,,,30000"});
    EXPECT_EQ(viewOf("L").geometry(), QRect(100, 50, 200, 50));
    EXPECT_EQ(viewOf("L").font().pixelSize(), 20);
    EXPECT_EQ(panel.plotView().size(), QSize(200, 100));
    EXPECT_FALSE(panel.grab().isNull());

    panel.resize(500, 200);
    catchUp();
    EXPECT_EQ(viewOf("L").geometry(), QRect(50, 20, 100, 20));
    EXPECT_EQ(viewOf("L").font().pixelSize(), 10);
    EXPECT_EQ(panel.plotView().size(), QSize(100, 40));

    layOut({"L.V=0"});
    EXPECT_FALSE(viewOf("L").isVisible());
    layOut({"L.V=1", "Huge.DEL", "oButton.B"});
    EXPECT_TRUE(viewOf("L").isVisible());
    settle();
    EXPECT_EQ(panel.findChild<QWidget*>("obj_meter"), nullptr);
    EXPECT_TRUE(viewOf("B").isVisible());
}

TEST_F(PanelOnScreen, AStaticTextKeepsItsScrollBarInsideItself)
{
    const std::pair<std::string_view, bool> boxes[] = {
        {"15,10", true}, {"2,10", true}, {"1,10", false}, {"15,2", false}, {"0,0", false}};
    for (const auto& [size, hasBar] : boxes) {
        layOut({concat("oSText.S=10,90,", size, ",Unbreakablylongword\\n2\\n3\\n4\\n5\\n6")});
        const ObjectView& view = viewOf("S");
        const auto& box = child<QPlainTextEdit>(view, "objoSText");
        QCoreApplication::processEvents(); // for the box to lay out its text
        const QScrollBar* bar = box.verticalScrollBar();
        EXPECT_EQ(bar->isVisible(), hasBar) << size;
        const QRect barInView(bar->mapTo(&view, QPoint()), bar->size());
        EXPECT_TRUE(!bar->isVisible() || view.rect().contains(barInView)) << size;
        EXPECT_FALSE(box.horizontalScrollBar()->isVisible()) << size;
        layOut({"S.DEL"});
    }
}

TEST_F(PanelOnScreen, StoredDrawingsComeBackAtTheNewSizeEvenWithoutAPlot)
{
    send("!PPER 0,0\r@POBJ oBack.DRAW=FREC 0,0,50,50,12");
    layOut({"oPlot.P=50,100,50,50"});
    panel.resize(600, 300);
    catchUp();
    EXPECT_EQ(panel.grab().toImage().pixelColor(290, 160), Qt::red);
    EXPECT_EQ(object<CanvasObject>("P").picture().size(), QSize(300, 150));
}

TEST_F(PanelOnScreen, AClickRunsTheCodeOfTheKindsThatTakeOne)
{
    const Exchange kinds[] = {
        {"oButton", "X:"}, {"oCheck", "X:1"},    {"oLabel", "X:X"},    {"oImage", "X:0"}, {"oImgBut", "X:1"},
        {"oPlot", "X:"},   {"oHSlider", "X:50"}, {"oVSlider", "X:50"}, {"oMeter", ""},    {"oGauge", ""},
        {"oHBar", ""},     {"oVBar", ""},        {"oBanner", ""},      {"oSText", ""},    {"oList", ""},
    };
    layOut({"oBack.C=!SEND back (oBack.X) (oBack.Y)"});
    for (const auto& [kind, sent] : kinds) {
        layOut({concat(kind, ".X=40,60,20,20"), "X.C=!SEND (ME):(X)"});
        EXPECT_EQ(click(50, 50), sent) << kind;
        layOut({"X.DEL"});
    }
    EXPECT_EQ(click(45, 27.2), "back 45. 27.2");
    EXPECT_EQ(click(10, 90), "");
}

TEST_F(PanelOnScreen, ATextBoxIsTakenWhenItIsLeft)
{
    layOut({"oText.T=30,90,,,old", "oSText.S=30,70", "oButton.First=30,50", "oButton.Last=30,30",
            "T.C=!SEND (T)", "First.C=!SEND first", "Last.C=!SEND last", "T.SF"});
    settle();
    EXPECT_EQ(type("new", Qt::Key_Return), "last");
    EXPECT_EQ(valueOf("(T)"), "old");
    EXPECT_EQ(type("", Qt::Key_Tab), "new");
    type("a", Qt::Key_Return);
    type("", Qt::Key_Tab);
    EXPECT_EQ(valueOf("(S)"), "a\\nS");
    EXPECT_EQ(type("", Qt::Key_Return), "first");

    click(35, 88);
    EXPECT_EQ(click(80, 80), "");
}

TEST_F(PanelOnScreen, ListsAndDropListsPassOnWhatTheUserPicks)
{
    layOut({"oList.L=30,90,,,,red,green", "oDrop.D=60,90,,,,apple,pear", "*.C=!SEND ((ME)) ((ME).C)"});
    EXPECT_EQ(click(35, 88), "");
    EXPECT_EQ(type("", Qt::Key_Down), "");
    EXPECT_EQ(valueOf("(L)"), "green");
    QTest::mouseDClick(panel.windowHandle(), Qt::LeftButton, {}, at(35, 88));
    EXPECT_EQ(catchUp(), "red 2");

    layOut({"D.SF"});
    EXPECT_EQ(type("", Qt::Key_Up), "apple 2");
    for (const auto& [typed, sent] : {Exchange{"PEAR", "PEAR 2"}, {"plum", "plum 3"}}) {
        layOut({"D.SF"});
        child<QComboBox>(panel, "dropObj").lineEdit()->selectAll();
        EXPECT_EQ(type(toQString(typed), Qt::Key_Tab), sent);
    }
}

TEST_F(PanelOnScreen, SlidersAndImagesFollowADrag)
{
    layOut({"oVSlider.V=30,90,5,40,0,50", "oImage.I=50,90,20,40", "V.C=!SEND (V)",
            "I.C=!SEND (I.X) (I.Y) (I.XP) (I.YP)"});
    EXPECT_EQ(drag(at(32, 53), at(32, 99)), "50");
    EXPECT_EQ(type("", Qt::Key_PageDown), "45");
    EXPECT_EQ(drag(at(55, 80), at(75, 60)), "75 60 125 25");
}

TEST_F(PanelOnScreen, AShiftDragZoomsAPlotArea)
{
    layOut({"oPlot.P=30,95,56,76,0,15,0,12,,0"});
    // The picture shows -1.2 to 12.8 across and -2 to 17 upwards: 40 pixels and 20 pixels a unit.
    const auto pixel = [&](int x, int y) { return viewOf("P").pos() + QPoint(48 + 40 * x, 340 - 20 * y); };
    drag(pixel(8, 3), pixel(2, 9), Qt::ShiftModifier);
    EXPECT_EQ(valueOf("(P.TMIN) (P.TMAX) (P.AMIN) (P.AMAX)"), "2 8 3 9");
    EXPECT_EQ(*app().plot.pointer().position, "2.00, 9.0");
}

TEST_F(PanelOnScreen, UnlockedObjectsAreDraggedAndPaletteDropsCreateObjects)
{
    layOut({"oButton.B=30,90", "B.C=!SEND pressed", "Unlock"});
    EXPECT_EQ(drag(at(32, 88), at(50.7, 79.8)), "");
    EXPECT_EQ(valueOf("(B.L) (B.T)"), "50 80");
    drag(at(52, 78), at(120, 50));
    EXPECT_EQ(valueOf("(B.L) (B.T)"), "50 80");
    layOut({"Lock"});
    EXPECT_EQ(click(52, 78), "pressed");

    layOut({"B.DEL"});
    drop(panel, at(23.6, 59.8), objectKindMimeType, "oMeter");
    EXPECT_EQ(valueOf("(Obj2.L) (Obj2.T) (Obj2.RH)"), "23 60 100");
}

TEST_F(PanelOnScreen, ShiftAndTheRightButtonAskForTheEditor)
{
    std::string edited;
    objects().editRequested.connect(&panel, [&] { edited = objects().objTable.curObj.lock()->Name(); });
    for (const KindTraits& kind : builtInKinds()) {
        layOut({"*.DEL", concat(kind.word, ".X=40,60,20,20"), "oLabel.Other", "X.C=!SEND ran"});
        edited.clear();
        EXPECT_EQ(click(45, 58, Qt::RightButton, Qt::ShiftModifier), "") << kind.word;
        EXPECT_EQ(edited, kind.kind == ObjectKind::Drop ? "" : "X") << kind.word;
        panel.activateWindow();
    }
}

} // namespace
} // namespace orvandel
