// The text files of the crane beam pages: a writer run to a rich-text,
// Word (.docx) or text file that the engineer names. Whether the file was
// really written is tested: a failure shows the writer's reason, never the
// completion message.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "MenuButton.h"

class COutput;
class CReportView;
class QWidget;

enum class ECraneFile : int32_t { Rtf, Word, Txt };

// The menu "文件输出" of the pages that save text: RTF, Word, Txt, cancel.
enum : int32_t { ID_FILE_RTF = 32772, ID_FILE_WORD = 32773, ID_FILE_TXT = 32774, ID_FILE_CANCEL = 32775 };
std::vector<SMenuEntry> CraneFileMenu();

// Asks for the file, opens the writer on it, lets write fill it and closes
// it; "计算书输出完毕！" when the file was written, else the writer's error.
// False when nothing was written (cancelled or failed).
bool SaveCraneText(QWidget* parent, ECraneFile kind, const std::function<void(COutput&)>& write);
// The menu command's file kind; false for "取消操作" and any other command.
bool CraneFileOfCommand(int32_t command, ECraneFile& kind);

// Empties the view and lets write fill it through a book writer (no title
// style, no tab string, 3 decimals).
void WriteIntoView(CReportView* view, const std::function<void(COutput&)>& write);
