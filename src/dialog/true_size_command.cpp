// "Натуральный размер": the display scale follows the physical size of the monitor under the vertex.

#include <string>

#include "core/screen_layout.h"
#include "core/true_size.h"
#include "dialog/form2.h"

namespace ortelo {

void Form2::MnuFileTrueSize_Click() {
    MenuItem& item = MnuFile.items[kMnuFileTrueSize];
    if (!item.enabled) {
        return;
    }
    trueSizeWanted_ = !item.checked;
    item.checked = trueSizeWanted_;
    if (!trueSizeWanted_) {
        return;  // the scale stays as it is
    }
    trueSizeMonitor_ = -1;
    TrueSizeFollow();
    Command2_Click();  // applied as the button applies a typed scale
}

void Form2::TrueSizeScreens(const VirtualScreen& screens) {
    screens_ = &screens;
    trueSizeMonitor_ = -1;  // the same index may be another monitor now
}

// Over a monitor that reports no size the item is greyed and unchecked and the scale stays as it is; the user's
// wish outlasts it, so the next monitor with a size checks the item again and gives its scale.
void Form2::TrueSizeFollow() {
    if (screens_ == nullptr) {
        return;
    }
    const Module1& m = session_.m;
    const int monitor = MonitorNearest(*screens_, m.VertexX, m.VertexY);
    if (monitor == trueSizeMonitor_) {
        return;
    }
    trueSizeMonitor_ = monitor;
    const Long percent = monitor < 0 ? 0 : TrueSizePercent(screens_->monitors[static_cast<std::size_t>(monitor)]);
    MenuItem& item = MnuFile.items[kMnuFileTrueSize];
    item.enabled = percent > 0;
    item.checked = trueSizeWanted_ && item.enabled;
    if (item.checked) {
        followingTrueSize_ = true;
        Text2.SetText(std::to_string(percent));
        followingTrueSize_ = false;
    }
}

}  // namespace ortelo
