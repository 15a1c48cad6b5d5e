# The parameters dialog, the menus, the notification icon, the About box and a second ruler, worked with the
# pointer and the keys inside Wine's virtual desktop.

# The fields under the default locale and under one that writes a decimal comma, which
# scripts/install-deps.sh generates.
ortelo_e2e(dialog.fields 96 dialog_fields.sh C.UTF-8 .)
ortelo_e2e(dialog.fields_ru 96 dialog_fields.sh ru_RU.UTF-8 ,)
ortelo_e2e(menus_tray 96 menus_tray.sh)
ortelo_e2e(tray_keys 96 tray_keys.sh)
ortelo_e2e(closed_ruler 96 closed_ruler.sh)
ortelo_e2e(keyboard_back 96 keyboard_back.sh)
ortelo_e2e(about 96 about.sh)
ortelo_e2e(about.modal 96 about_modal.sh)
ortelo_e2e(taskbar.restart 96 taskbar.sh restart)
ortelo_e2e(taskbar.late 96 taskbar.sh late)
ortelo_e2e(task_list 96 task_list.sh)
# The dialogs laid out at the DPI of the start.
ortelo_e2e(dpi.96 96 dpi.sh 96)
ortelo_e2e(dpi.144 144 dpi.sh 144)
ortelo_e2e(new_ruler 96 new_ruler.sh)
# Blanks and the characters a command line or a shell could take for its own.
ortelo_e2e(new_ruler.odd_folder 96 new_ruler.sh "a b & c ^ 100% (x)")
# How the dialog looks at both DPIs the cases start under, and how it keeps the focus.
ortelo_e2e(dialog.look 96 dialog_look.sh 96)
ortelo_e2e(dialog.look_120dpi 120 dialog_look.sh 120)
ortelo_e2e(dialog.focus 96 dialog_focus.sh)
# The dialog minimised anyway, and every command that shows it.
ortelo_e2e(dialog.minimised 96 minimised.sh)
# Far values typed and pasted, and a display that shrinks under a typed one.
ortelo_e2e(far_values 96 far_values.sh)
