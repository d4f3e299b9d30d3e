// Point stresses under N, Mx, My and the bimoment, and their book lines.
#include "CodeStress.h"

#include "Output.h"

std::vector<CStressRow> CornerRows(int shape, const CReal& W1x, const CReal& W2x, const CReal& W1y, const CReal& W2y,
                                   const CReal& Ww1, const CReal& Ww2)
{
    struct Signs {
        int sx, wx, sy, wy, ww, sw;
    };
    // Warping moduli and sectorial signs: the channel column for C and
    // other. A Z's sectorial coordinate is unchanged by the point
    // reflection that maps corners 1, 2 onto 3, 4, so an image takes its
    // corner's modulus and sign; the web corner and the lip corner of one
    // flange lie on either side of its mean, so their signs differ.
    static const Signs kC[4] = {{1, 1, 1, 1, 1, -1}, {1, 1, -1, 2, 2, 1}, {-1, 2, 1, 1, 1, 1}, {-1, 2, -1, 2, 2, -1}};
    static const Signs kZ[4] = {{1, 1, 1, 1, 1, -1}, {1, 2, -1, 2, 2, 1}, {-1, 1, -1, 1, 1, -1}, {-1, 2, 1, 2, 2, 1}};
    const Signs* t = shape == CORNER_Z ? kZ : kC;
    std::vector<CStressRow> rows(4);
    for (int i = 0; i < 4; ++i) {
        rows[i].sx = t[i].sx;
        rows[i].Wx = t[i].wx == 1 ? W1x : W2x;
        rows[i].sy = t[i].sy;
        rows[i].Wy = t[i].wy == 1 ? W1y : W2y;
        rows[i].Ww = t[i].ww == 1 ? Ww1 : Ww2;
        rows[i].sw = t[i].sw;
    }
    return rows;
}

std::vector<CReal> PointStresses(const CStressLoad& load, const std::vector<CStressRow>& rows)
{
    std::vector<CReal> s;
    s.reserve(rows.size());
    for (const CStressRow& r : rows) {
        CReal v = load.N / load.phi / load.A;
        const CReal mx = load.Mx / r.Wx / load.phiB / load.gx;
        if (r.sx > 0)
            v = v + mx;
        else
            v = v - mx;
        if (r.sy != 0) {
            const CReal my = load.My / r.Wy / load.gy;
            if (r.sy > 0)
                v = v + my;
            else
                v = v - my;
        }
        if (load.bimoment) {
            const CReal b = load.B / r.Ww;
            v = r.sw > 0 ? v + b : v - b;
        }
        s.push_back(v);
    }
    return s;
}

namespace {

void WriteTen3(COutput& o)
{
    o << "×"
      << "10" << super("^3");
}

} // namespace

void WriteStressLines(COutput* out, int style, const CStressLoad& load, const std::vector<CStressRow>& rows,
                      const std::vector<CReal>& sigma, bool lastEndlOnly)
{
    if (!out)
        return;
    COutput& o = *out;
    const bool withN = !IsZero(load.N);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CStressRow& r = rows[i];
        const bool plus = r.sx > 0;
        o << "σ" << sub(CString::Formatted("%d", static_cast<int>(i) + 1));
        if (style == LINE_GAMMA) {
            o << "=" << load.N / 1000.0 << "/" << load.A / 100.0 << (plus ? "×10+(" : "×10-(") << load.Mx * 1e-6 << ")/"
              << r.Wx / 1000.0 << "/" << load.gx << (r.sy > 0 ? "×1000+(" : "×1000-(") << load.My * 1e-6 << ")/"
              << r.Wy / 1000.0 << "/" << load.gy << "×1000=" << sigma[i];
        } else {
            const bool check = style == LINE_CHECK;
            if (withN) {
                o << "=" << load.N / 1000.0 << "/" << load.A / 100.0;
                if (check && load.showPhi)
                    o << "/" << load.phi;
                o << (plus ? "×10+(" : "×10-(") << load.Mx * 1e-6 << ")/";
            } else if (plus) {
                o << "=" << load.Mx * 1e-6 << "/";
            } else {
                o << "=-(" << load.Mx * 1e-6 << ")/";
            }
            o << r.Wx / 1000.0;
            if (check) {
                if (load.showPhi)
                    o << "/" << load.phiB;
                WriteTen3(o);
                if (r.sy != 0) {
                    o << (r.sy > 0 ? "+(" : "-(") << load.My * 1e-6 << ")/" << r.Wy / 1000.0;
                    WriteTen3(o);
                }
                if (load.bimoment)
                    o << (r.sw > 0 ? "+(" : "-(") << load.B / 1e9 << ")/" << r.Ww / 1e4 << "×"
                      << "10" << super("^5");
                o << "=" << sigma[i];
            } else {
                if (r.sy != 0)
                    o << (r.sy > 0 ? "×1000+(" : "×1000-(") << load.My * 1e-6 << ")/" << r.Wy / 1000.0;
                o << "×1000=" << sigma[i];
            }
        }
        o << "N/mm" << super("^2");
        if (style == LINE_GROSS)
            o << r.label;
        o << endl;
        if (!(lastEndlOnly && i + 1 == rows.size()))
            o << tab;
    }
}

CReal GoverningAbs(const std::vector<CReal>& sigma)
{
    CReal m = 0.0;
    for (size_t i = 0; i < sigma.size(); ++i) {
        const CReal a = AbsReal(sigma[i]);
        if (i == 0 || !(m > a))
            m = a;
    }
    return m;
}

CReal GoverningSigned(const std::vector<CReal>& sigma)
{
    CReal m = 0.0;
    for (size_t i = 0; i < sigma.size(); ++i)
        if (i == 0 || !(m > sigma[i]))
            m = sigma[i];
    return m;
}
