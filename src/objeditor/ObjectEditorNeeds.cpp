#include "objeditor/ObjectEditorNeeds.h"

#include "core/InputBuffer.h"
#include "core/Reports.h"

namespace orvandel {

void ObjectEditorNeeds::queue(std::string_view lines) const
{
    reports.attempt([&] { rawdatain.QueueFront(lines); });
}

} // namespace orvandel
