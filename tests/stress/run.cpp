#include "run.h"

#include <array>
#include <cmath>
#include <sstream>

#include "core/screen_layout.h"
#include "dialog/form2.h"
#include "dialog/form2_layout.h"
#include "field_readback.h"

namespace ortelo::stress {

namespace {

// The shortest and longest length the limits allow, widened by the rounding of a read-back through the
// field's seven digits.
constexpr double kReadBackRounding = 1e-6;

// The part before the first colon: "length: 3 outside 5..9" gives "length". A text without a colon
// comes back whole. Reduce compares only this part, since the numbers after it change as events
// are dropped.
std::string Category(const std::string& broken) {
    return broken.substr(0, broken.find(':'));
}

}  // namespace

RulerUnderStress::RulerUnderStress() : screen_(kScreens[0]) {
    Start();
}

void RulerUnderStress::Start() {
    running_.reset();
    running_ = std::make_unique<Running>(
        FakeScreen{screen_.width, screen_.height, screen_.twipsPerPixelX, screen_.twipsPerPixelY});
    FakePlatform& platform = running_->platform;
    platform.otherMonitors = monitors_;
    // Every other run on a desktop whose regional settings write a decimal comma.
    platform.decimalSeparator = starts_ % 2 == 0 ? '.' : ',';
    platform.canvas.recording = false;
    // The user closes the About box at once; while it is open nothing else reaches the program.
    platform.duringModal = [this] { running_->program.form7.Command1_Click(); };
    running_->program.Start();
    held_ = 0;
    unseen_ = 0;
    typedSinceLayout_ = false;
    ++starts_;
}

// 0 to 4 index Text1 and 5 is the scale. The number is not checked, so callers must keep to 0..5.
TextBox& RulerUnderStress::Field(int field) {
    return field == 5 ? running_->program.form2.Text2 : running_->program.form2.Text1[static_cast<std::size_t>(field)];
}

// Key by key through the field's filter, with the caret at the end; the scale field holds 3 characters.
void RulerUnderStress::TypeInto(int field, const std::string& text) {
    Form2& dialog = running_->program.form2;
    TextBox& box = Field(field);
    for (const char ch : text) {
        // Through unsigned char, so that a byte above 127 reaches the filter as a positive code:
        // 0xC0 gives 192 and not -64.
        auto key = static_cast<Integer>(static_cast<unsigned char>(ch));
        if (field == 5) {
            dialog.Text2_KeyPress(key);
        } else {
            dialog.Text1_KeyPress(field, key);
        }
        // Read after the filter has run, and written back below after each key, so the next key
        // meets the text typed so far.
        std::string now = box.Text();
        // 8 is Backspace and takes the last character; on an empty field it does nothing. A key
        // left at 0 by the filter adds nothing.
        if (key == 8) {
            if (!now.empty()) {
                now.pop_back();
            }
        } else if (key != 0 && (field != 5 || now.size() < 3)) {
            now.push_back(static_cast<char>(key));
        }
        box.SetText(now);
    }
}

// A paste passes no key filter; the scale field's length limit still holds.
void RulerUnderStress::PasteInto(int field, const std::string& text) {
    // "1234" pasted into the scale leaves "123"; a shorter or empty text passes whole.
    Field(field).SetText(field == 5 ? text.substr(0, 3) : text);
}

void RulerUnderStress::Deliver(const Event& event) {
    released_ = false;
    resizeReleased_ = false;
    applied_ = false;
    screenChanged_ = false;
    if (running_->platform.quit) {
        Start();
    }
    const auto inTurn = [](Single angle) { return angle >= 0 && angle <= 360; };
    angleInTurn_ = inTurn(running_->program.m.RulerAngle) && inTurn(running_->program.m.SavedAngle) &&
                   !((event.kind == Event::Type || event.kind == Event::Paste) && event.a == 4);
    Form3& ruler = running_->program.form3;
    Form2& dialog = running_->program.form2;
    const auto layout = [&ruler, this] {
        std::array<double, 2 * kCornerCount + 1> shown{};
        for (int i = 0; i < kCornerCount; ++i) {
            shown[2 * i] = ruler.CornerTw[i].x;
            shown[2 * i + 1] = ruler.CornerTw[i].y;
        }
        shown.back() = running_->program.m.AngleRad;
        return shown;
    };
    const auto layoutBefore = layout();
    // Only a shown dialog takes input: the user opens it first, from the icon's menu if the ruler is hidden.
    const auto openDialog = [&] {
        if (!dialog.window.visible) {
            dialog.MnuTrayPar_Click();
        }
    };
    // A hidden ruler gets no pointer or key input; a release it cannot see shows at the next move.
    const bool forRuler = event.kind <= Event::RulerMenu && event.kind != Event::Release;
    if (forRuler && !ruler.window.visible) {
        return;
    }
    switch (event.kind) {
        case Event::Press:
            if ((held_ & event.a) == 0) {
                const std::size_t popups = running_->platform.popups.size();
                held_ = static_cast<Integer>(held_ | event.a);
                ruler.PointerDown(event.a, event.b, event.x, event.y);
                if (running_->platform.popups.size() != popups) {
                    held_ = static_cast<Integer>(held_ & ~event.a);  // the menu took the release
                }
            }
            break;
        case Event::Release:
            if ((held_ & event.a) != 0) {
                held_ = static_cast<Integer>(held_ & ~event.a);
                if (event.c == 0 && ruler.window.visible) {
                    const bool resizing = ruler.FlagResize == kTrue;
                    ruler.PointerUp(event.a, event.b, event.x, event.y);
                    released_ = held_ == 0 && unseen_ == 0;
                    resizeReleased_ = resizing && ruler.FlagResize == kFalse;
                } else {
                    unseen_ = static_cast<Integer>(unseen_ | event.a);
                }
            }
            break;
        case Event::Move:
            ruler.PointerMove(held_, event.b, event.x, event.y);
            unseen_ = 0;
            released_ = held_ == 0;
            break;
        case Event::DoubleClick:
            ruler.PointerDoubleClick(event.x, event.y);
            break;
        case Event::KeyDown:
            ruler.Form_KeyDown(event.a, event.b);
            break;
        case Event::KeyUp:
            ruler.Form_KeyUp(event.a, event.b);
            break;
        case Event::RulerMenu:
            if ((held_ & kRightButton) == 0) {
                // A right press in the middle of the ruler, where the user opens its menu.
                const Single x = ToSingle((static_cast<double>(ruler.CornerTw[0].x) + ruler.CornerTw[2].x) / 2);
                const Single y = ToSingle((static_cast<double>(ruler.CornerTw[0].y) + ruler.CornerTw[2].y) / 2);
                if (event.a >= 0) {
                    running_->platform.menuAnswers = {event.a};
                }
                const std::size_t popups = running_->platform.popups.size();
                ruler.PointerDown(kRightButton, 0, x, y);
                running_->platform.menuAnswers.clear();
                if (running_->platform.popups.size() == popups && !running_->platform.quit) {
                    ruler.PointerUp(kRightButton, 0, x, y);
                }
            }
            break;
        case Event::Tray:
            if (event.a == 1 && event.b >= 0) {
                running_->platform.menuAnswers = {event.b};
            }
            ruler.TrayIcon_Notify(event.a == 0   ? TrayEvent::LeftPress
                                  : event.a == 1 ? TrayEvent::RightPress
                                                 : TrayEvent::Other);
            running_->platform.menuAnswers.clear();
            break;
        case Event::Type:
        case Event::Paste:
            if (event.a != 1) {  // the width field is disabled
                openDialog();
                if (event.kind == Event::Type) {
                    TypeInto(event.a, event.text);
                } else {
                    PasteInto(event.a, event.text);
                }
            }
            break;
        case Event::Validate:
            if (event.a != 1) {
                openDialog();
                bool cancel = false;
                dialog.Text1_Validate(event.a, cancel);
            }
            break;
        case Event::Apply:
        case Event::Ok:
            openDialog();
            if (event.kind == Event::Apply) {
                dialog.Command2_Click();
            } else {
                dialog.Command1_Click();
            }
            applied_ = true;
            break;
        case Event::Unit:
            openDialog();
            dialog.SelectOption1(event.a);
            break;
        case Event::Mode:
            openDialog();
            dialog.SelectOption2(event.a);
            break;
        case Event::Screen:
            screen_ = kScreens[static_cast<std::size_t>(event.a)];
            running_->platform.screen = {screen_.width, screen_.height, screen_.twipsPerPixelX, screen_.twipsPerPixelY};
            monitors_ = event.monitors;
            running_->platform.otherMonitors = monitors_;
            ruler.Form_ScreenChanged();
            screenChanged_ = true;
            break;
        case Event::Close:
            running_->program.CloseRequested(event.a == 0 ? FormId::Ruler : FormId::Dialog);
            break;
        default:
            break;
    }
    // What the user types waits for a layout; any layout lays out the state, which holds what was typed. Typing
    // may leave a field's text as it was and still change the state: during a drag of the far end the length
    // field lags behind the length, and typing reads it in again.
    if ((event.kind == Event::Type || event.kind == Event::Paste) && event.a < kText1Count) {
        typedSinceLayout_ = true;
    } else if (applied_ || screenChanged_ || layout() != layoutBefore) {
        typedSinceLayout_ = false;
    }
    // As a backend has the windows brought in line after every event: a second pass that finds more to hand
    // on means the first one left it out.
    FakePlatform& platform = running_->platform;
    running_->program.MirrorWindows();
    platform.mirrored.clear();
    running_->program.MirrorWindows();
    mirrorSettled_ = platform.mirrored.empty();
    platform.mirrored.clear();
}

std::string RulerUnderStress::BrokenInvariant() const {
    if (running_->platform.quit) {
        return running_->platform.trayShown ? "exit: the icon outlived the program" : "";
    }
    const Program& program = running_->program;
    const Form3& ruler = program.form3;
    const Form2& dialog = program.form2;
    const Module1& m = program.m;
    std::ostringstream broken;
    broken.precision(9);

    if (ruler.Line1.size() != static_cast<std::size_t>(m.MarkCount) + 1) {
        broken << "marks: " << ruler.Line1.size() << " lines for MarkCount " << m.MarkCount;
        return broken.str();
    }
    if (m.MarkPending == kTrue && m.MarkCount < 1) {
        return "marks: a mark pending with no mark";
    }

    const std::pair<const char*, double> numbers[] = {
        {"RulerLength", m.RulerLength},
        {"RulerWidth", m.RulerWidth},
        {"RulerAngle", m.RulerAngle},
        {"AngleRad", m.AngleRad},
        {"VertexX", m.VertexX},
        {"VertexY", m.VertexY},
        {"SavedAngle", m.SavedAngle},
        {"SavedX", m.SavedX},
        {"SavedY", m.SavedY},
        {"UnitsPerTwipX", m.UnitsPerTwipX},
        {"UnitsPerTwipY", m.UnitsPerTwipY},
        {"UnitsPerTwipAlong", m.UnitsPerTwipAlong},
        {"DivTwipsX", m.DivTwipsX},
        {"DivTwipsY", m.DivTwipsY},
        {"DivTwipsAlong", m.DivTwipsAlong},
        {"DownX", ruler.DownX},
        {"DownY", ruler.DownY},
        {"Image1.left", ruler.Image1.left},
        {"Image1.top", ruler.Image1.top},
        {"Image2.left", ruler.Image2.left},
        {"Image2.top", ruler.Image2.top},
        {"dialog.left", dialog.window.left},
        {"dialog.top", dialog.window.top},
    };
    for (const auto& [name, value] : numbers) {
        if (!std::isfinite(value)) {
            broken << "finite: " << name << " is " << value;
            return broken.str();
        }
    }
    for (std::size_t i = 0; i < ruler.Line1.size(); ++i) {
        const LineControl& line = ruler.Line1[i];
        if (!std::isfinite(line.x1) || !std::isfinite(line.y1) || !std::isfinite(line.x2) || !std::isfinite(line.y2) ||
            !std::isfinite(m.MarkOffsets.size() > i ? m.MarkOffsets[i] : 0.0f)) {
            broken << "finite: mark line " << i;
            return broken.str();
        }
    }
    for (std::size_t i = 0; i < dialog.Text1.size(); ++i) {
        if (dialog.Text1[i].Text().find('#') != std::string::npos) {
            broken << "finite: field " << i << " shows " << dialog.Text1[i].Text();
            return broken.str();
        }
    }

    if (m.ScalePercent < 1 || m.ScalePercent > kMostScalePercent) {
        broken << "scale: " << m.ScalePercent << " %";
        return broken.str();
    }

    // However the monitors came and went, some part of the ruler lies on one of them; a ruler folded to no
    // area (a length typed as 0 and laid out before Apply) shows nothing anywhere.
    TwipPoint corners[4];
    ruler.Corners(corners);
    const double area = (corners[1].x - corners[0].x) * (corners[3].y - corners[0].y) -
                        (corners[1].y - corners[0].y) * (corners[3].x - corners[0].x);
    if (screenChanged_ && area != 0 && !OnSomeMonitor(running_->platform.Screens(), corners)) {
        broken << "monitors: the ruler from " << corners[0].x << "," << corners[0].y << " to " << corners[2].x << ","
               << corners[2].y << " lies on none";
        return broken.str();
    }

    if (resizeReleased_ || applied_) {
        const VirtualScreen screens = running_->platform.Screens();
        const double w = screens.bounds.width;
        const double h = screens.bounds.height;
        const double diagonal = ToSingle(std::sqrt(w * w + h * h));
        if (m.RulerLength < kShortestLength * (1 - kReadBackRounding) ||
            m.RulerLength > diagonal * (1 + kReadBackRounding)) {
            broken << "length: " << m.RulerLength << " outside " << kShortestLength << ".." << diagonal;
            return broken.str();
        }
    }

    // The layout brings the angle into 0..360 by one step each way, 360 itself kept: from a state whose angle
    // and snapshot lie there, no event but a typed angle can lead out.
    if (angleInTurn_ && !(m.RulerAngle >= 0 && m.RulerAngle <= 360)) {
        broken << "angle: " << m.RulerAngle << " left 0..360";
        return broken.str();
    }

    if (!mirrorSettled_) {
        return "mirror: a second pass after the event handed on more";
    }

    // No command reaches for a window the mirror discarded, as the ruler's after its close.
    for (std::size_t form = 0; form < running_->platform.touchedWhileGone.size(); ++form) {
        if (running_->platform.touchedWhileGone[form] != 0) {
            broken << "gone: a call reached for the discarded window of form " << form;
            return broken.str();
        }
    }

    if (released_ && ruler.Captured() != PointerTarget::None) {
        return "capture: held with no button down";
    }

    // The mode: what the menu checks, the dialog's option, the flag a left drag reads and the pointer.
    const bool menuRotate = dialog.MnuFile.items[kMnuFileRotate].checked;
    if (dialog.MnuFile.items[kMnuFileMove].checked == menuRotate || dialog.Option2[1].value != menuRotate ||
        dialog.Option2[0].value == menuRotate) {
        return "mode: the menu and the dialog's options disagree";
    }
    const bool middle = ruler.MiddleDragging();
    const bool flagRotate = ruler.FlagRotate == kTrue;
    const bool pointerRotate = ruler.MousePointer == kRotatePointer;
    const bool modeRotate = middle ? ruler.FlagRotateOld == kTrue : flagRotate;
    if (modeRotate != menuRotate || (middle && !(flagRotate && pointerRotate)) ||
        (!middle && pointerRotate != flagRotate)) {
        broken << "mode: menu " << (menuRotate ? "Rotate" : "Move") << ", FlagRotate " << ruler.FlagRotate
               << ", pointer " << ruler.MousePointer << (middle ? ", in a middle drag" : "");
        return broken.str();
    }

    // Both of the icon's items are enabled until the first Hide or Show, then only the one that changes things.
    const bool shown = ruler.FlagVisible == kTrue;
    const bool showItem = dialog.MnuTray.items[kMnuTrayShow].enabled;
    const bool hideItem = dialog.MnuTray.items[kMnuTrayHide].enabled;
    const bool itemsAgree = showItem && hideItem ? shown : showItem != shown && hideItem == shown;
    // Hiding takes the dialog away too; a ruler window closed alone leaves it.
    if (ruler.window.visible != shown || !itemsAgree || (!shown && dialog.window.visible && ruler.window.loaded)) {
        return "visibility: the windows or the icon's menu disagree with FlagVisible";
    }

    const std::string fields = FieldsDisagree(program, !typedSinceLayout_);
    if (!fields.empty()) {
        return fields;
    }

    if (!running_->platform.started.empty()) {
        const std::string& angle = running_->platform.started.back();
        if (!FitsSingle(ParseLeadingNumber(angle))) {
            broken << "new ruler: the angle " << angle << " does not read back";
            return broken.str();
        }
    }
    return "";
}

// Stops at the first break. The state before the first event is not checked, so an empty sequence
// gives -1.
Verdict Replay(const std::vector<Event>& events) {
    RulerUnderStress run;
    for (std::size_t i = 0; i < events.size(); ++i) {
        run.Deliver(events[i]);
        std::string broken = run.BrokenInvariant();
        if (!broken.empty()) {
            return {static_cast<long>(i), std::move(broken)};
        }
    }
    return {};
}

std::vector<Event> Reduce(std::vector<Event> events) {
    Verdict verdict = Replay(events);
    // A sequence that breaks nothing is handed back unchanged.
    if (verdict.index < 0) {
        return events;
    }
    const std::string category = Category(verdict.broken);
    // What follows the break cannot matter: a break at index 7 keeps 8 events.
    events.resize(static_cast<std::size_t>(verdict.index) + 1);
    // Drop ever smaller runs of events for as long as the same invariant still breaks.
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        // After a successful cut start stays put, because the following events have moved into the
        // gap. With 8 events and a chunk of 4, the first half is tried first, then the second.
        for (std::size_t start = 0; start + chunk <= events.size();) {
            std::vector<Event> shorter(events.begin(), events.begin() + static_cast<long>(start));
            shorter.insert(shorter.end(), events.begin() + static_cast<long>(start + chunk), events.end());
            const Verdict trial = Replay(shorter);
            // Another invariant breaking does not count, or the result would show a different
            // failure from the one reported.
            if (trial.index >= 0 && Category(trial.broken) == category) {
                // The shorter run may break earlier, so its tail goes too. An empty trial never
                // breaks, so at least one event remains.
                shorter.resize(static_cast<std::size_t>(trial.index) + 1);
                events = std::move(shorter);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) {
            break;
        }
    }
    return events;
}

}  // namespace ortelo::stress
