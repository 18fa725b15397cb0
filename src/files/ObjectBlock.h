#pragma once

#include "files/BuildOptions.h"

namespace orvandel {

class Reports;
class TypePlotObj;

/// The lines of the object section that make one object again, beginning with an empty one.
std::string objectBlock(const TypePlotObj& object, SectionForm form, Reports& reports);

/// A text as an object instruction carries it: on one line, with "\n" for its line breaks.
std::string onOneLine(std::string_view text);

} // namespace orvandel
