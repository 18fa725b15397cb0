#pragma once

#include "objects/TypePlotObj.h"

#include <deque>

namespace orvandel {

class ObjectCode;

/// A list box, whose value is its selected item and whose code runs on a double click.
class ListObject : public TypePlotObj {
public:
    /// A creation line carries no more items than this.
    static constexpr std::size_t mostCreationItems = 45;

    ListObject(std::string_view name, ObjectCode& code, ObjectKind kind = ObjectKind::List);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    void clear(const Fields&) override { Clear(); }
    bool takesFocus() const override { return true; }

    const std::deque<std::string>& items() const { return m_items; }
    /// Differs whenever the items do.
    std::uint64_t itemsRevision() const { return m_itemsRevision; }
    /// The selected item, counted from 0; -1 for none.
    int ListIndex() const { return m_index; }
    /// The selected item; on a drop list, whatever stands in the edit field.
    const std::string& Text() const { return m_text; }

    bool isFull() const;

    /// Appends an item and leaves the selection alone. Fails when the list cannot grow.
    void AddItem(std::string_view item);
    /// Removes all items. The value stays.
    void Clear();
    /// Selects as the user would, counting from 0; -1 selects nothing. Fails outside the list.
    void select(double index);

    // The list verbs.

    /// Appends and selects an item; the oldest gives way to the 1001st.
    void add(std::string_view item);
    /// Replaces all items and selects the first.
    void load(const std::vector<std::string>& items);
    void insertAtSelection(std::string_view item);
    /// Removes the item at `position`, counted from 1, and selects its neighbour.
    void remove(double position);

    void doubleClick();

protected:
    std::optional<std::string> suffixValue(std::string_view suffix) const override;
    /// The selection has changed.
    virtual void picked() { Value = m_text; }

    /// The first item that equals `text` without regard to case; -1 for none.
    int find(std::string_view text) const;
    void selectQuietly(int index);

    ObjectCode& m_code;
    std::string m_text;
    int m_index = -1;

private:
    void insertItem(std::size_t index, std::string_view item);
    void removeItem(std::size_t index);

    std::deque<std::string> m_items;
    std::uint64_t m_itemsRevision = 0;
};

} // namespace orvandel
