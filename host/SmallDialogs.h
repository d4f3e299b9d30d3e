// The host's small dialogs: the about box, the rename dialog of the results
// tree and the tray options; and the splash shown while the program starts.
#pragma once

#include <QDialog>
#include <QSplashScreen>

#include "String.h"

class QCheckBox;
class QLineEdit;

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// "更名为": the caller presets the name and reads it after OK; a name of
// nothing but blanks is refused (a tool without a name has no row text and
// no window title), and the dialog stays.
class CDlgChgName : public QDialog {
public:
    explicit CDlgChgName(const CString& name, QWidget* parent = nullptr);
    CString GetName() const;
    QLineEdit* GetEdit() const { return m_pEdit; }
    void accept() override;

private:
    QLineEdit* m_pEdit;
};

// "选项": the two tray options, preset by the caller, read after OK.
class CDlgOption : public QDialog {
public:
    CDlgOption(bool minToTray, bool closeToTray, QWidget* parent = nullptr);
    bool MinToTray() const;
    bool CloseToTray() const;
    QCheckBox* GetMinBox() const { return m_pMin; }
    QCheckBox* GetCloseBox() const { return m_pClose; }

private:
    QCheckBox* m_pMin;   // 1052 "最小化时到系统托盘"
    QCheckBox* m_pClose; // 1051 "关闭时到系统托盘"
};

// The splash of the start-up: the drawn picture, centred, until the frame
// shows.
class CSplashWnd : public QSplashScreen {
public:
    CSplashWnd();
};
