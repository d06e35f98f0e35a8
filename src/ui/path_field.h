// The read-only path fields under the folder lists (Text1, Text2): a long path shows its start,
// the drive letter and the first folders, rather than its end, and the whole path is the field's
// tool tip. The field's text stays the path itself.
#pragma once

class QLineEdit;

namespace vellorin::ui {

// Makes `field` show every text it is given from the start, with the whole text as its tool tip.
void showPathsFromTheirStart(QLineEdit& field);

}  // namespace vellorin::ui
