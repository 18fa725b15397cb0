#pragma once

#include "app/Application.h"
#include "support/Program.h"

namespace orvandel {

/// The program, with the means to speak of its plot objects briefly.
class ObjectProgram : public Program {
protected:
    /// An instruction without its keyword, and then what a text of named values must come to.
    struct Step {
        std::string_view instruction;
        std::string_view question;
        std::string_view answer;
    };

    /// Sends instructions without their keyword, and returns what the program sent back.
    std::string instruct(std::initializer_list<std::string_view> instructions)
    {
        takeSent();
        for (const auto instruction : instructions)
            send(concat("!POBJ ", instruction));
        return takeSent();
    }

    std::string valueOf(std::string_view text) { return app().macros.substitution.substituted(text); }

    void expectSteps(std::initializer_list<Step> steps)
    {
        for (const auto& [instruction, question, answer] : steps) {
            instruct({instruction});
            EXPECT_EQ(valueOf(question), answer) << instruction;
        }
    }

    /// The one report that an instruction leads to, without its time; empty if there is none.
    std::string reportOf(std::string_view instruction)
    {
        takeLog();
        instruct({instruction});
        const auto log = takeLog();
        return log.empty() ? std::string() : std::string(after(log.back(), ' '));
    }

    template <class Class = TypePlotObj>
    Class& object(std::string_view name)
    {
        return dynamic_cast<Class&>(*objects().objTable.named(name).at(0));
    }

    PlotObjects& objects() { return app().objects; }

    void writePicture(std::string_view name, QColor colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(toQPath(folder / concat("Media/", name))));
    }
};

} // namespace orvandel
