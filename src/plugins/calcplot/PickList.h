#pragma once

#include <QComboBox>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// A drop-down box of the editors, with texts in bytes. Its list is as wide as its entries need.
class PickList final : public QComboBox {
public:
    enum class Entry { Typed, Picked };

    explicit PickList(Entry entry);

    std::string text() const;
    /// A box that takes no typing keeps its text if the list does not hold this one.
    void setText(std::string_view text);
    /// Replaces the list. The text stays as it is.
    void offer(const std::vector<std::string>& entries);
    /// Calls `handler` when the user picks an entry.
    void onPicked(std::function<void()> handler);

    /// Makes the list anew whenever the box gets the focus or is opened.
    std::function<std::vector<std::string>()> freshEntries;

private:
    void showPopup() override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace orvandel
