#pragma once

#include "platform/Colour.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace orvandel {

class DialogsInFront;
class ToolWindowsAfloat;

enum class Answer { Yes, No, Cancel };

struct MessageBox {
    enum class Icon { Information, Question, Warning, Critical };
    /// Save answers Yes, and Discard No.
    enum class Buttons { Ok, YesNo, YesNoCancel, SaveDiscardCancel };

    std::string text;
    std::string detail;
    /// Empty for the application's title.
    std::string title;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Yes;
    /// The object name of the window that the box is about. While that window is shown, the box stands in
    /// front of it, whichever window the user asked from; otherwise, and where this is empty, in front of
    /// that one.
    std::string window;
};

struct InputBox {
    std::string prompt;
    std::string text;
    std::string title;
};

struct FileBox {
    enum class Purpose { Open, OpenOrCreate, Save };

    Purpose purpose = Purpose::Open;
    std::string title;
    /// The file or folder to start at.
    std::string path;
    /// As Qt takes it: "Plots (*.plt);;All Files (*)".
    std::string filter;
    /// Without its point.
    std::string defaultExtension;
};

/// Work that another thread is doing for the user.
struct WaitBox {
    std::string text;
    /// Waits for the work no longer than that, and says whether it has ended.
    std::function<bool(std::chrono::milliseconds)> endsWithin;
};

/// The modal boxes. Each call returns when the user has answered; nothing stands for Cancel.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer show(const MessageBox& box) = 0;
    virtual std::optional<std::string> input(const InputBox& box) = 0;
    virtual std::optional<std::string> chooseFile(const FileBox& box) = 0;
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    /// Shows a box only if the work takes long. False if the user cancels it.
    virtual bool waitFor(const WaitBox& box) = 0;
    virtual void beep() = 0;

    void inform(std::string_view text);
    bool ask(std::string_view question);
    /// A question on which safety depends: Enter answers No.
    bool askPermission(std::string_view question, std::string_view title = {});
    /// Runs a command of the user's, and shows a box with the reason if it fails. Says whether it succeeded.
    bool warnOfFailure(const std::function<void()>& command);
    /// The same box, for a command whose failure is known only after it has returned.
    void warnOf(std::string_view reason);
};

/// Qt's own dialogs, each in front of the window that the user gave the command in. While it lives, every
/// dialog that the program shows comes up in front of the window in front.
class DesktopPrompts final : public Prompts {
public:
    DesktopPrompts();
    ~DesktopPrompts() override;

    Answer show(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> chooseFile(const FileBox& box) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    bool waitFor(const WaitBox& box) override;
    void beep() override;

private:
    QWidget* owner(std::string_view about = {}) const;

    class UserWindow;
    std::unique_ptr<UserWindow> m_userWindow;
    std::unique_ptr<DialogsInFront> m_dialogsInFront;
    std::unique_ptr<ToolWindowsAfloat> m_toolWindowsAfloat;
};

} // namespace orvandel
