#include "platform/StoredChoice.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

std::string StoredChoice::load(const SettingsStore::Section& stored) const
{
    const double position = std::nearbyint(stored.getNumber(name, double(defaultPosition)));
    if (position >= 0 && position < double(items.size()))
        return std::string(items[std::size_t(position)]);
    const std::string typed = stored.get(concat(name, "Text"));
    return typed.empty() ? std::string(items[defaultPosition]) : typed;
}

void StoredChoice::save(const SettingsStore::Section& stored, std::string_view text) const
{
    const auto item = std::ranges::find(items, trim(text));
    stored.saveNumber(name, item == items.end() ? -1 : double(item - items.begin()));
    stored.save(concat(name, "Text"), trim(text));
}

} // namespace orvandel
