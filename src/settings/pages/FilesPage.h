#pragma once

#include "settings/pages/OptionsPage.h"

namespace orvandel {

struct FileOptions;

/// The names of logs, saved plots and snapshots. What is typed takes effect at once.
class FilesPage final : public OptionsPage {
public:
    explicit FilesPage(FileOptions& options);
};

} // namespace orvandel
