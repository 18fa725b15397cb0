// Real firmware on the other end of the line: the README's sketch, on a simulated ATmega328P.

#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/PseudoTerminal.h"
#include "support/RunningProgram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <simavr/avr_adc.h>
#include <simavr/avr_uart.h>

namespace orvandel {

namespace {

/// The flash image of docs/sketch.c.
std::string compiledSketch()
{
    const TemporaryFolder folder;
    const QString elf = toQPath(folder / "sketch.elf");
    EXPECT_EQ(QProcess::execute("avr-gcc", {"-std=c11", "-Os", "-mmcu=atmega328p", "-DF_CPU=16000000",
                                            "-Wall", "-Werror", "-o", elf, ORVANDEL_SKETCH}),
              0);
    EXPECT_EQ(QProcess::execute("avr-objcopy", {"-O", "binary", elf, toQPath(folder / "flash")}), 0);
    return folder.read("flash");
}

/// An ATmega328P at 16 MHz and 5 V, whose UART sends to a serial line.
class Microcontroller {
public:
    Microcontroller(std::string flash, PseudoTerminal& line)
        : m_line(line)
    {
        avr_init(m_avr);
        m_avr->frequency = 16'000'000;
        m_avr->avcc = 5000;
        avr_loadcode(m_avr, reinterpret_cast<uint8_t*>(flash.data()), uint32_t(flash.size()), 0);

        // Or the simulator would print the UART's text too, and sleep whenever the firmware polls it.
        uint32_t noFlags = 0;
        avr_ioctl(m_avr, AVR_IOCTL_UART_SET_FLAGS('0'), &noFlags);
        avr_irq_register_notify(avr_io_getirq(m_avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT), send,
                                this);
    }

    ~Microcontroller() { avr_terminate(m_avr); }

    void applyToAdc0(uint32_t millivolts)
    {
        avr_raise_irq(avr_io_getirq(m_avr, AVR_IOCTL_ADC_GETIRQ, ADC_IRQ_ADC0), millivolts);
    }

    /// All that it has sent.
    const std::string& sent() const { return m_sent; }

    /// Runs until it has sent so many more lines, for at most ten of its seconds.
    void runLines(int count)
    {
        const auto giveUp = m_avr->cycle + 10 * m_avr->frequency;
        for (m_lines = 0; m_lines < count;)
            ASSERT_TRUE(avr_run(m_avr) == cpu_Running && m_avr->cycle < giveUp);
    }

private:
    static void send(avr_irq_t*, uint32_t byte, void* self)
    {
        auto& chip = *static_cast<Microcontroller*>(self);
        chip.m_sent += char(byte);
        chip.m_line.write(std::string(1, char(byte)));
        chip.m_lines += byte == '\r';
    }

    PseudoTerminal& m_line;
    avr_t* m_avr = avr_make_mcu_by_name("atmega328p");
    std::string m_sent;
    int m_lines = 0;
};

TEST(RealProgram, PlotsWhatTheSketchSends)
{
    const std::string flash = compiledSketch();
    ASSERT_FALSE(flash.empty());

    PseudoTerminal line;
    RunningProgram program;
    // Connecting empties the queue, so it is the timer that says when the port is open.
    program.home.write("connect.vqm",
                       concat("INIT:\r!INTT 0.2\r!USET ON\r!ECHO OFF\r!PORT ", line.path(),
                              ",9600\r!CONN ON\rENDMAC\rTIMER:\r!USET OFF\r!SEND ready\rENDMAC\r"));
    program.start({"connect.vqm"});
    ASSERT_EQ(line.readLine(), "ready");

    // A plot left running for hours must scroll on in small steps and drop its oldest points, not stop at the
    // edge.
    const std::string setUp =
        "\r!TITL Pin ADC0\r!SPAN 0,1023\r!PNTS 10000\r!FLSH ON\r!SHFT ON\r!SAMT 1\r!PLOT ON\r";
    Microcontroller chip(flash, line);
    chip.applyToAdc0(1000);
    chip.runLines(int(std::ranges::count(setUp, '\r')) + 4);
    EXPECT_EQ(chip.sent().substr(0, setUp.size()), setUp);
    chip.applyToAdc0(5000);
    chip.runLines(4);

    line.write("!SEND (TITLE);(AMAX);(DPOINT);(AINMIN0);(AINVAL0);(AINVAL1)\r");
    EXPECT_EQ(line.readLine(), "Pin ADC0;1023;16;204;1023;473");
}

} // namespace

} // namespace orvandel

/// The simulator never frees some of what it allocates.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libsimavr";
}
