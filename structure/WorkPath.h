#pragma once
// The work folder of a member analysis and the result store operations that
// go with it.
//
// A work folder is made private to the user (mode 0700) under the user's own
// folder "QUARV-<uid>" in the temporary folder ($TMPDIR, else /tmp); that
// parent is refused when it is a symbolic link, not a folder, owned by
// someone else, or writable by anyone but its owner. Clean-up deletes only the regular files of a folder that
// AutoSetPath itself made, then the folder; the parent stays.

#include "String.h"

class CFEData;

// Makes a new, empty work folder and stores its path, ending with "/", in
// the store. False, with msg set and the store's path left unchanged, when
// no folder could be made.
bool AutoSetPath(CFEData& data, CString& msg);
// The same folder for a caller without a store: its path, ending with "/",
// goes to path.
bool MakeWorkPath(CString& path, CString& msg);

// True when the path is a work folder that AutoSetPath made in this process
// and that has not been cleaned yet.
bool IsOwnWorkPath(const CString& path);

// Deletes the regular files of a work folder made by AutoSetPath, then the
// folder itself. Any other path is left alone (false).
bool CleanWorkPath(const CString& path);

// Empties all four tables of the store; the work folder path stays.
void ClearFEData(CFEData& data);

// The parent of the work folders (without a trailing "/").
CString GetWorkRoot();
