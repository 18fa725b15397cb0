#include "ui/frmMain.h"

namespace orvandel {

frmMain::frmMain()
{
    setObjectName("frmMain");
}

} // namespace orvandel
