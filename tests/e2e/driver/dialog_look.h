#pragma once
// Driver commands for how the parameters dialog looks and holds the input: whole labels on the screen, the
// default button, the mouse capture, its place on the screen, and a text put into a field as a paste does.
//
//   labels-whole PGM FACE CENTIPOINTS ID...
//                         in the screenshot each label shows the ink of its whole text, as that font draws
//                         it at the screen's DPI: "ID text: ..." per label
//   default-buttons ID... "ID=1" for each named push button that has the default look, "ID=0" for the others
//   no-capture            no window of the dialog's thread holds the mouse capture: "capture=none"
//   set-text ID TEXT      the field gets the text as a paste from the context menu gives it, past the key filter
//   placement params|about
//                         the window as the user sees it leaves a tenth of its width free to its right and a
//                         fifth of its height below it (params), or is centred on the screen (about), to a pixel

#include <optional>

namespace e2e {

// The verdict of one of the commands above; nothing when the command line names none of them.
std::optional<bool> RunDialogLookCommand(int argc, wchar_t** argv);

}  // namespace e2e
