#include "Chart.h"

namespace orvandel {

TEST_F(Chart, AFullHistoryStopsResetsOrMakesRoom)
{
    const struct {
        std::string_view settings;
        std::size_t records;
        double oldest;
        bool plotting;
    } cases[] = {
        {"!MAXP", 1, 9, true},    {"!MAXS", 8, 1, false},
        {"!FLSH ON", 7, 3, true}, {"!FLSH ON\r!FAMT 0", 7, 3, true},
        {"!SHFT ON", 5, 5, true}, {"!MAXT", 8, 1, true},
    };
    for (const auto& [settings, records, oldest, plotting] : cases) {
        send(concat("!NEWP\r!PNTS 8\r!PLOT ON\r", settings, "\r1\r2\r3\r4\r5\r6\r7\r8\r9"));
        ASSERT_EQ(state().history.DatPointer(), records) << settings;
        EXPECT_EQ(state().history[0].value(), oldest) << settings;
        EXPECT_EQ(state().plotOptions.mnuPlotData, plotting) << settings;
    }
    send("!PLOT OFF\r!PLOT ON");
    EXPECT_EQ(state().history.DatPointer(), 0u);
}

TEST_F(Chart, TheEndOfTimeStopsResetsOrShifts)
{
    const struct {
        std::string_view settings;
        std::string_view spans;
        std::size_t records;
        bool plotting;
    } cases[] = {
        {"!MAXP", "0,10 0,250", 1, true},
        {"!MAXT", "0,10 0,250", 0, true},
        {"!MAXT\r!MAXS\r!SHFT ON", "0,10 0,250", 1, false},
        {"!SHFT ON", "15,25 0,250", 1, true},
    };
    for (const auto& [settings, expected, records, plotting] : cases) {
        send(concat("!NEWP\r!TMAX 10\r!PLOT ON\r", settings));
        wait(20s);
        send("1");
        EXPECT_EQ(spans(), expected) << settings;
        EXPECT_EQ(state().history.DatPointer(), records) << settings;
        EXPECT_EQ(state().plotOptions.mnuPlotData, plotting) << settings;
    }
    send("!RSET");
    EXPECT_EQ(spans(), "0,10 0,250");

    send("!SHFT OFF\r!MAXT\r!HISS\r!HISD 12,1");
    EXPECT_EQ(spans(), "12,22 0,250");
}

TEST_F(Chart, AResetStartsOverButKeepsStatisticsUnlessAsked)
{
    hideGrid();
    wait(10s);
    send("100,200\r%1\r!RSET");
    wait(30s);
    send("100,200");
    EXPECT_EQ(colourAt(20, 100), white);
    EXPECT_EQ(colourAt(20, 200), white);
    EXPECT_EQ(state().history[0].datTime(), 30);
    EXPECT_EQ(plot().lastDigital(), "");
    EXPECT_EQ(state().statistics.channels[1].ainCount, 2);
    EXPECT_EQ(state().statistics.valCount, 1);

    plot().formReady = false;
    send("!CMMR ON\r!RSET");
    EXPECT_EQ(state().history.DatPointer(), 2u);
    plot().formReady = true;
    state().macroOptions.mnuMacReset = true;
    plot().ResetPlot();
    EXPECT_FALSE(state().statistics.channels[1].ainMax);
    EXPECT_EQ(state().rawdatain.text(), "!MACR .RESET\r");
}

} // namespace orvandel
