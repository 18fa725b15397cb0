#pragma once

#include "settings/pages/OptionsPage.h"

namespace orvandel {

class Configuration;
struct PlotOptions;

/// The form in which data arrives, and how much of it is kept.
class DataPage final : public OptionsPage {
public:
    DataPage(Configuration& configuration, PlotOptions& plotOptions);
};

} // namespace orvandel
