#include "objects/kinds/ListObject.h"

#include "objects/ObjectCode.h"
#include "platform/Error.h"
#include "platform/Number.h"

namespace orvandel {

namespace {

/// How many items a list keeps that is fed one at a time.
constexpr std::size_t mostFedItems = 1000;
/// How many it can hold at all.
constexpr std::size_t mostItems = 32767;

} // namespace

ListObject::ListObject(std::string_view name, ObjectCode& code, ObjectKind kind)
    : TypePlotObj(kind, name)
    , m_code(code)
{
    BackColor = paletteColours[15];
}

void ListObject::create(const Fields& fields)
{
    constexpr std::size_t firstItem = 5;
    TypePlotObj::create(fields);
    if (!fields[4].empty())
        font.setDesignSize(fields.number(4));
    for (std::size_t field = firstItem; field < firstItem + mostCreationItems; ++field) {
        if (!fields[field].empty())
            AddItem(fields[field]);
    }
}

void ListObject::set(ValueSetting& setting)
{
    const int index = find(setting.first);
    setting.ended = index >= 0;
    if (index >= 0)
        select(index);
    else
        add(setting.first);
}

int ListObject::find(std::string_view text) const
{
    const auto item =
        std::ranges::find_if(m_items, [&](const auto& each) { return equalsNoCase(each, text); });
    return item == m_items.end() ? -1 : int(item - m_items.begin());
}

bool ListObject::isFull() const
{
    return m_items.size() >= mostItems;
}

void ListObject::insertItem(std::size_t index, std::string_view item)
{
    if (isFull())
        throw Error::overflow();
    m_items.emplace(m_items.begin() + std::ptrdiff_t(index), item);
    ++m_itemsRevision;
    if (m_index >= int(index))
        ++m_index;
    refresh();
}

void ListObject::removeItem(std::size_t index)
{
    m_items.erase(m_items.begin() + std::ptrdiff_t(index));
    ++m_itemsRevision;
    if (m_index == int(index))
        selectQuietly(-1);
    else if (m_index > int(index))
        --m_index;
    refresh();
}

void ListObject::AddItem(std::string_view item)
{
    insertItem(m_items.size(), item);
}

void ListObject::Clear()
{
    m_items.clear();
    ++m_itemsRevision;
    selectQuietly(-1);
}

void ListObject::selectQuietly(int index)
{
    m_index = index;
    m_text = index < 0 ? std::string() : m_items[std::size_t(index)];
    refresh();
}

void ListObject::select(double index)
{
    const int wanted = toInt32(index);
    if (wanted < -1 || wanted >= int(m_items.size()))
        throw Error::outOfRange();
    if (wanted == m_index)
        return;
    selectQuietly(wanted);
    picked();
}

void ListObject::add(std::string_view item)
{
    AddItem(item);
    if (m_items.size() > mostFedItems)
        removeItem(0);
    select(double(m_items.size() - 1));
}

void ListObject::load(const std::vector<std::string>& items)
{
    Clear();
    for (const std::string& item : items)
        AddItem(item);
    select(0);
}

void ListObject::insertAtSelection(std::string_view item)
{
    if (m_index < 0)
        throw Error::invalidArgument();
    insertItem(std::size_t(m_index), item);
}

void ListObject::remove(double position)
{
    const std::size_t index = toIndex(position - 1, m_items.size());
    removeItem(index);
    if (m_items.empty())
        Value.clear();
    select(std::min(double(index), double(m_items.size()) - 1));
}

void ListObject::doubleClick()
{
    m_code.run(*this, clickRule);
}

std::optional<std::string> ListObject::suffixValue(std::string_view suffix) const
{
    const NamedNumber counts[] = {{"I", m_index + 1}, {"C", double(m_items.size())}};
    if (auto count = numberNamed(suffix, counts))
        return count;
    return TypePlotObj::suffixValue(suffix);
}

} // namespace orvandel
