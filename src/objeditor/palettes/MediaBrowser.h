#pragma once

#include "objeditor/ObjectEditorNeeds.h"

#include <QWidget>

#include <memory>
#include <string>

namespace orvandel {

class PictureBox;

/// The "Media" tab. A click on a file copies its name and previews a picture, a double click plays a sound,
/// and a drag carries the file to a box of the editor.
class MediaBrowser final : public QWidget {
public:
    explicit MediaBrowser(const ObjectEditorNeeds& needs);

private:
    void File1_Click(const std::string& path);
    void File1_DblClick(const std::string& path);
    void showFailure(std::string text, std::string reason);

    const ObjectEditorNeeds& m_needs;
    PictureBox* PicImage;
    std::string m_previewed;
    std::unique_ptr<QObject> m_sound;
};

/// The shortest name by which an instruction reaches a picture.
std::string mediaName(const ProgramFolder& folder, const std::string& path);

} // namespace orvandel
