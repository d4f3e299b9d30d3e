// The pictures of the library editors, drawn by the plug-in itself: the
// stirrup arrangements and anchor rod ends of the two picture pickers, the
// crane wheel sketches and the profiled deck. And the picker: a modal row of
// picture buttons, one per choice, the chosen one on its own ground.
#pragma once

#include <QPixmap>

#include <functional>
#include <vector>

#include "FieldDialog.h"

namespace libpic {

// The stirrup arrangement 0 to 5, 104 × 104: red on light green when
// chosen, on black otherwise.
QPixmap Stirrup(int32_t style, bool chosen);
// The anchor rod end 0 to 4 (straight, hook, welded plate, nut and plate,
// anchor plate), 110 × 110 on the same grounds.
QPixmap AnchorEnd(int32_t type, bool chosen);
// The crane end carriage with its wheels (2, 4, 6 or 8), 260 × 110: the
// overall width B below, the wheel spacings C1, C2, ... above.
QPixmap CraneWheels(int32_t wheels);
// The profiled deck dimensioned with Be, T, b1, b2, H and S.
QPixmap Deck(int32_t width, int32_t height);

} // namespace libpic

class CPictureChoiceDlg : public CFieldDialog {
public:
    enum : int32_t { IDC_FIRST = 1000 };
    struct SChoices {
        const char* caption;
        std::vector<const char*> labels;
        int32_t size;
        std::function<QPixmap(int32_t, bool)> picture;
        // The choices a double click closes the dialog on (empty: all).
        std::vector<int32_t> doubleClick;
    };
    CPictureChoiceDlg(const SChoices& choices, CWnd* parent = nullptr);

    int32_t m_nChosen = 0;

protected:
    bool OnInitDialog() override;
    void OnCommand(int32_t id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPictures();

    SChoices m_Choices;
};
