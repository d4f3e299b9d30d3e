// The table of the host's commands, and the menus and tool bar built from it.
#include "Commands.h"

namespace {

const SCommand kCommands[] = {
    {cmd::FileNew, "新建项目(&N)...\tCtrl+N", "Ctrl+N", "新建工程...\n新建工程"},
    {cmd::FileOpen, "打开项目(&O)...\tCtrl+O", "Ctrl+O", "打开工程...\n打开工程"},
    {cmd::FileClose, "关闭项目(&C)", "", "关闭工程..\n关闭工程"},
    {cmd::FileSave, "保存(&S)\tCtrl+S", "Ctrl+S", "保存工程\n保存工程"},
    {cmd::FileSaveAs, "另保存...(&A)", "", "另保存工程...\n另保存工程"},
    {cmd::AppExit, "退出(&E)", "", "退出QUARVDesk\n退出QUARVDesk"},
    {cmd::ViewTaskPane, "操作面板(&P)", "", "隐藏或显示操作面板\n隐藏或显示操作面板"},
    {cmd::ViewToolBar, "标准", "", "显示或者隐藏工具栏\n显示或者隐藏工具栏"},
    {cmd::ViewStatusBar, "状态栏(&S)", "", "隐藏或显示状态栏\n隐藏或显示状态栏"},
    {cmd::ToolsStart, "开始工作(&B)...", "", "开始工作\n开始工作\n"},
    {cmd::ToolsResults, "查看结果(&R)...", "", "查看结果\n查看结果\n"},
    {cmd::ToolsSections, "截面属性查询(&S)...", "", "截面属性查询\n截面属性查询\n"},
    {cmd::ToolsMembers, "钢构件设计(&T)...", "", "钢构件设计\n钢构件设计\n"},
    {cmd::ToolsComposite, "组合构件设计(&C)...", "", "组合构件设计\n组合构件设计\n"},
    {cmd::ToolsFoundation, "地基基础设计(&B)...", "", "地基基础设计\n地基基础设计\n"},
    {cmd::ToolsJoints, "钢节点设计(&L)...", "", "钢节点设计\n钢节点设计\n"},
    {cmd::ToolsLibraries, "资料库查询(&I)...", "", "资料库查询\n资料库查询\n"},
    {cmd::Options, "选项(&O)...", "", "选项...\n选项"},
    {cmd::WindowStartPage, "到起始页(&B)", "", "到起始页\n到起始页"},
    {cmd::WindowPrev, "上一窗口(&P)", "", "查看上一个窗口\n上一窗口"},
    {cmd::WindowNext, "下一窗口(&N)", "", "查看下一个窗口\n下一窗口"},
    {cmd::WindowClose, "关闭窗口(&C)", "", "关闭窗口\n关闭窗口"},
    {cmd::WindowCloseAll, "关闭全部窗口(&A)", "", "关闭全部窗口\n关闭全部窗口"},
    {cmd::Help, "联机帮助", "", "打开联机帮助\n联机帮助"},
    {cmd::HomePage, "主页(&H)", "", "访问QUARVDESK开发商主页\n访问主页"},
    {cmd::Forum, "技术论坛(&F)", "", "访问技术论坛\n访问论坛"},
    {cmd::Update, "检查更新(&C)", "", "检查产品更新情况\n检查更新"},
    {cmd::Mail, "发送邮件(&S)", "", "给我们发送邮件\n发送邮件"},
    {cmd::About, "关于QUARVDesk(&A)...", "", "关于QUARVDesk...\n关于QUARVDesk"},
    {cmd::TrayShow, "显示", "", ""},
};

} // namespace

const SCommand* FindCommand(uint32_t id)
{
    for (const SCommand& c : kCommands)
        if (c.id == id)
            return &c;
    return nullptr;
}

const std::vector<SMenu>& FrameMenus()
{
    static const std::vector<SMenu> menus = {
        {"文件(&F)",
         {cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs, 0, cmd::RecentFirst, 0,
          cmd::AppExit}},
        {"视图(&V)", {cmd::ToolBarsPlaceholder, cmd::ViewTaskPane, cmd::ViewStatusBar}},
        {"工具(&T)",
         {cmd::ToolsStart, 0, cmd::ToolsResults, 0, cmd::ToolsSections, cmd::ToolsMembers, cmd::ToolsComposite,
          cmd::ToolsFoundation, cmd::ToolsJoints, cmd::ToolsLibraries, 0, cmd::Options}},
        {"窗口(&W)",
         {cmd::WindowStartPage, 0, cmd::WindowPrev, cmd::WindowNext, 0, cmd::WindowClose, cmd::WindowCloseAll}},
        {"帮助(&H)", {cmd::Help, 0, cmd::HomePage, cmd::Forum, cmd::Update, cmd::Mail, 0, cmd::About}},
    };
    return menus;
}

const SMenu& ViewHelpMenu()
{
    static const SMenu menu = {"帮助(&H)",
                               {cmd::HomePage, cmd::Forum, cmd::Update, cmd::Mail, 0, cmd::Help, cmd::About}};
    return menu;
}

const std::vector<uint32_t>& ToolBarButtons()
{
    static const std::vector<uint32_t> buttons = {cmd::FileNew,
                                                  cmd::FileOpen,
                                                  cmd::FileSave,
                                                  0,
                                                  cmd::WindowPrev,
                                                  cmd::WindowNext,
                                                  0,
                                                  cmd::Options,
                                                  0,
                                                  cmd::HomePage,
                                                  cmd::Forum,
                                                  cmd::Update,
                                                  cmd::Mail,
                                                  0,
                                                  cmd::Help,
                                                  cmd::About};
    return buttons;
}

const char* FamilyCaption(uint32_t id)
{
    static const struct {
        uint32_t id;
        const char* caption;
    } families[] = {
        {cmd::ToolsSections, "截面属性查询"},  {cmd::ToolsMembers, "钢构件设计"},
        {cmd::ToolsComposite, "组合构件设计"}, {cmd::ToolsFoundation, "地基基础设计"},
        {cmd::ToolsJoints, "钢节点设计"},      {cmd::ToolsLibraries, "资料库查询"},
    };
    for (const auto& f : families)
        if (f.id == id)
            return f.caption;
    return nullptr;
}
