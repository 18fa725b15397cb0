#pragma once

#include "core/Options.h"
#include "objects/hosting/PluginLoader.h"
#include "platform/FrameUpdate.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Timer.h"
#include "support/FakeClock.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/Widgets.h"

#include <QTest>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvandel {

/// One control of a built module, and its face, with the test as its host.
class Hosted : public testing::Test, public PluginHost {
protected:
    explicit Hosted(std::string_view classWord)
        : m_classWord(classWord)
    {
        renew();
    }

    /// Replaces the control with a new one.
    void renew()
    {
        face.reset();
        control = m_loader.create(m_classWord, *this);
        face = control->createFace();
    }

    void set(std::string_view name, std::string_view value)
    {
        EXPECT_TRUE(control->SetControlProp(name, value)) << name;
    }
    std::string get(std::string_view name) { return control->GetControlProp(name); }
    /// What was queued since the last call, as it would stand in the input buffer.
    std::string takeQueued() { return std::exchange(m_queued, {}); }

    /// An element of the face, once the face has caught up.
    template <class Element>
    Element& element(const QString& name)
    {
        face->show();
        flushFrameUpdates(*face);
        return child<Element>(*face, name);
    }

    std::string macValues(std::string_view name) override
    {
        const auto entry = values.find(std::string(name));
        return entry == values.end() ? std::string(name) : entry->second;
    }
    void QueueFront(std::string_view text) override { m_queued = concat(text, '\r', m_queued); }
    void LogError(std::string_view text) override { errors.emplace_back(text); }
    int getControlNum() override { return int(objects.size()); }
    ObjectInfo getControls(int num) override { return objects.at(std::size_t(num) - 1); }
    void Load_Obj_Edit() override { ++editorRequests; }
    void runControlCode() override { ++codeRuns; }

    FakeClock clock;
    FakePrompts prompts;
    FakeShell shell;
    std::map<std::string, std::string> values{{"APATH", builtProgramFolder() + '/'}};
    std::vector<ObjectInfo> objects;
    std::vector<std::string> errors;
    int editorRequests = 0;
    int codeRuns = 0;

    std::unique_ptr<PluginControl> control;
    std::unique_ptr<QWidget> face;

private:
    std::string m_classWord;
    std::string m_queued;
    ProgramFolder m_folder{builtProgramFolder()};
    SecurityOptions m_security{.ctlSecurityOK = true};
    PluginLoader m_loader{{m_folder, m_security, clock, prompts, shell}};
};

} // namespace orvandel
