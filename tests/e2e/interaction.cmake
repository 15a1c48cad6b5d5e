# The ruler moved, turned, lengthened and marked with the pointer and the keys inside Wine's virtual desktop.

ortelo_e2e(drag.move 96 drag.sh move)
ortelo_e2e(drag.turn 96 drag.sh turn)
ortelo_e2e(drag.middle 96 drag.sh middle)
ortelo_e2e(drag.long 96 drag.sh long)
ortelo_e2e(drag.moved_face 96 moved_face.sh)
ortelo_e2e(keys 96 keys.sh)
ortelo_e2e(length 96 length.sh)
ortelo_e2e(marks 96 marks.sh)
# A minute of junk, huge numbers, units, drags, turns and marks; then it must still answer and come back.
ortelo_e2e(stress 96 stress.sh)
