// The one seam through which the tool UI asks for file names, so tests
// script the answers instead of showing a dialog.
#pragma once

#include "String.h"

#include <functional>

class QWidget;

class IFileChooser {
public:
    virtual ~IFileChooser() = default;
    // The chosen path, or empty when the engineer cancelled. The filter is
    // in the platform's form: "name|patterns|name|patterns||". An existing
    // file is confirmed before it is overwritten.
    virtual CString GetSaveFileName(QWidget* parent, const CString& defaultExt, const CString& filter) = 0;
    virtual CString GetOpenFileName(QWidget* parent, const CString& filter) = 0;
    // As GetSaveFileName, the dialog proposing a file name (a bare name or
    // a path). A chooser that cannot propose one answers GetSaveFileName.
    virtual CString GetSaveFileNameAs(QWidget* parent, const CString& defaultExt, const CString& filter,
                                      const CString& /*proposedName*/)
    {
        return GetSaveFileName(parent, defaultExt, filter);
    }
};

// Installs a chooser (null restores the dialog one); returns the previous.
IFileChooser* SetFileChooser(IFileChooser* chooser);
IFileChooser& GetFileChooser();

// "dxf Files (*.dxf)|*.dxf|All Files (*.*)|*.*||" as Qt writes it:
// "dxf Files (*.dxf);;All Files (*.*)".
CString ToQtFilter(const CString& filter);

// The folder the file dialogs open in: the one the installed source names
// (the host's project folder) while it exists, else the user's home, never
// the folder the program happened to be started from.
void SetFileDialogFolderSource(std::function<CString()> source);
CString FileDialogStartFolder();
