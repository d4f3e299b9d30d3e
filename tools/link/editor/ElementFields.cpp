// The element pages' shared fields: the grid cell, the plate and anchor-rod
// picks and their texts.
#include "ElementFields.h"

#include "AnchorRod.h"
#include "AnchorRods.h"
#include "Bolt.h"
#include "InputRules.h"
#include "LEleGrid.h"
#include "LibData.h"
#include "LinkBanBase.h"
#include "SBan.h"
#include "SectionPick.h"
#include "WndData.h"

SCtrlDef PageCell(int32_t id, ECtrl kind, const char* caption, int32_t row, int32_t col, int32_t span, bool group,
                  const char* items)
{
    return SCtrlDef(id, kind, caption, "", {}, {}, SPlace(row, col, 1, span), items, group);
}

SField StoredLengthField(std::function<double()> get, std::function<void(double)> set, SCtrlDef ctrl)
{
    SField f = RealField(std::move(get), std::move(set), ctrl);
    f.single = true;
    return f;
}

SField GridSpacingField(std::function<CLEleGrid*()> grid, bool cols, SCtrlDef ctrl)
{
    return StoredLengthField(
        [grid, cols] {
            const CLEleGrid* g = grid();
            return g ? (cols ? g->GetColDist() : g->GetRowDist()).toD() : 0.0;
        },
        [grid, cols](double v) {
            CLEleGrid* g = grid();
            if (g && cols)
                g->SetColDist(CReal(v));
            else if (g)
                g->SetRowDist(CReal(v));
        },
        ctrl);
}

std::vector<SField> RadioFields(std::vector<SCtrlDef> radios, std::function<double()> get,
                                std::function<void(double)> set)
{
    std::vector<SField> fields;
    for (size_t i = 0; i < radios.size(); ++i) {
        SCtrlDef ctrl = radios[i];
        ctrl.group = i == 0;
        if (i == 0) {
            fields.push_back(ChoiceField(get, set, ctrl));
        } else {
            SField follower;
            follower.ctrl = ctrl;
            follower.kind = EFieldKind::Text;
            fields.push_back(follower);
        }
    }
    return fields;
}

SLibPick PlatePick(int32_t mode, const CString& title, const CPtr<CSBans>& library, const CPtr<CSBan>& plate,
                   FPlateTake take, std::function<void()> after)
{
    SLibPick pick;
    pick.tool = kToolPlates;
    pick.mode = mode;
    pick.title = title;
    pick.preset = [library, plate] {
        auto* libs = GetLibData<CSBansLib>(kToolPlates);
        if (!libs || !library)
            return;
        libs->SetCurSBans(library->GetID());
        if (plate)
            library->SetCurSBan(plate->GetID());
    };
    pick.take = [take = std::move(take)] {
        auto* libs = GetLibData<CSBansLib>(kToolPlates);
        const CPtr<CSBans> library = libs ? libs->GetCurSBans() : CPtr<CSBans>();
        take(library, library ? library->GetCurSBan() : CPtr<CSBan>());
    };
    pick.after = std::move(after);
    return pick;
}

SLibPick PlateLibPick(CLinkBanBase* plate, const char* title, std::function<void()> after, EPlatePreset preset)
{
    const bool presetElement = plate && preset == EPlatePreset::Element;
    return PlatePick(
        3, title, presetElement ? plate->GetSBans() : CPtr<CSBans>(), presetElement ? plate->GetSBan() : CPtr<CSBan>(),
        [plate](const CPtr<CSBans>& library, const CPtr<CSBan>& chosen) {
            // A choice without a plate leaves the element as it was.
            if (!plate || !library || !chosen)
                return;
            plate->SetSBans(library);
            plate->SetSBan(chosen);
        },
        std::move(after));
}

CPtr<CSBan> ChooseElementPlate(QWidget* page, CLinkBanBase& element, const CString& title, int32_t mode,
                               EPlatePreset preset, EPlateTakes takes)
{
    const bool presetElement = preset == EPlatePreset::Element;
    const CPtr<CSBan> chosen = ChoosePlate(page, presetElement ? element.GetSBans() : CPtr<CSBans>(),
                                           presetElement ? element.GetSBan() : CPtr<CSBan>(), title, mode);
    if (!chosen)
        return chosen;
    if (takes == EPlateTakes::LibraryAndPlate) {
        // The library that holds the plate chosen.
        if (CSBansLib* libs = GetLibData<CSBansLib>(kToolPlates))
            for (auto it = libs->GetBeginSBans(); it != libs->GetEndSBans(); ++it)
                for (auto p = (*it)->GetBeginSBan(); p != (*it)->GetEndSBan(); ++p)
                    if (p->get() == chosen.get())
                        element.SetSBans(*it);
    }
    element.SetSBan(chosen);
    return chosen;
}

std::vector<SCtrlDef> PlatePickControls(const char* libraryCaption, const char* plateCaption, int32_t row)
{
    return {PageCell(29111, ECtrl::Label, libraryCaption, row, 0),
            PageCell(kPlatePickLibraryText, ECtrl::Label, "", row, 1, 2),
            PageCell(29112, ECtrl::Label, plateCaption, row + 1, 0),
            PageCell(kPlatePickPlateText, ECtrl::Label, "", row + 1, 1, 2),
            PageCell(kPlatePickButton, ECtrl::Button, "...", row + 1, 3)};
}

void ShowPlatePickTexts(QWidget* page, const CLinkBanBase* plate)
{
    const CPtr<CSBans> library = plate ? plate->GetSBans() : CPtr<CSBans>();
    const CPtr<CSBan> entry = plate ? plate->GetSBan() : CPtr<CSBan>();
    CWndData data(page);
    data.SetString(kPlatePickLibraryText, library ? library->GetName() : CString());
    data.SetString(kPlatePickPlateText, entry ? entry->GetDefaultName() : CString());
}

SLibPick AnchorRodLibPick(CAnchorRod* rod, std::function<void()> after, std::function<void()> taken)
{
    SLibPick pick;
    pick.tool = kToolAnchors;
    pick.mode = 3;
    pick.title = "柱脚锚栓选择";
    pick.preset = [rod] {
        auto* libs = GetLibData<CAnchorRodLibs>(kToolAnchors);
        const CPtr<CAnchorRods> library = rod ? rod->GetAnRods() : CPtr<CAnchorRods>();
        if (!libs || !library)
            return;
        libs->SetCurAnchorRods(library->GetID());
        if (const CPtr<CDBolt> current = rod->GetDBolt())
            library->SetCurDBolt(current->GetID());
    };
    pick.take = [rod, taken = std::move(taken)] {
        auto* libs = GetLibData<CAnchorRodLibs>(kToolAnchors);
        const CPtr<CAnchorRods> library = libs ? libs->GetCurAnchorRods() : CPtr<CAnchorRods>();
        if (rod && library && library->GetCurDBolt()) {
            rod->SetAnRods(library);
            rod->SetDBolt(library->GetCurDBolt());
        }
        if (taken)
            taken();
    };
    pick.after = std::move(after);
    return pick;
}

SLibPick BoltLibPick(CBolt* bolt, const char* title, std::function<void()> after, std::function<void()> taken)
{
    SLibPick pick;
    pick.tool = kToolBolts;
    pick.mode = 3;
    pick.title = title;
    pick.preset = [bolt] {
        auto* libs = GetLibData<CDBoltLibs>(kToolBolts);
        const CPtr<CDBolts> library = bolt ? bolt->GetDBolts() : CPtr<CDBolts>();
        if (!libs || !library)
            return;
        libs->SetCurDBolts(library->GetID());
        if (const CPtr<CDBolt> current = bolt->GetDBolt())
            library->SetCurDBolt(current->GetID());
    };
    pick.take = [bolt, taken = std::move(taken)] {
        auto* libs = GetLibData<CDBoltLibs>(kToolBolts);
        const CPtr<CDBolts> library = libs ? libs->GetCurDBolts() : CPtr<CDBolts>();
        if (!bolt || !library)
            return;
        bolt->SetDBolts(library);
        if (const CPtr<CDBolt> chosen = library->GetCurDBolt())
            bolt->SetDBolt(chosen);
        if (taken)
            taken();
    };
    pick.after = std::move(after);
    return pick;
}

CString AnchorRodText(const CAnchorRod* rod)
{
    const CPtr<CDBolt> entry = rod ? rod->GetDBolt() : CPtr<CDBolt>();
    if (!entry)
        return CString();
    const CPtr<CAnchorRods> library = rod->GetAnRods();
    return entry->GetDefaultDesc(false) + "(" + (library ? library->GetLibName() : CString()) + ")";
}

bool FirstPageCheck(const std::vector<SPageCheck>& checks, CString& message, int32_t& id)
{
    for (const SPageCheck& c : checks) {
        if (c.applies && CInputRules::Refuses(c.rule, c.value)) {
            message = c.rule.message;
            id = c.rule.FocusId();
            return false;
        }
    }
    return true;
}

void AddPageChecks(std::vector<SPageCheck>& checks, bool applies, double value, const std::vector<SInputRule>& rules)
{
    for (const SInputRule& r : rules)
        checks.push_back({applies, value, r});
}
