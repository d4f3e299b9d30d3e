// The catalogue-driven record set: binding the columns a table lists and
// turning a record into section data by its feeds.
#include "TableRS.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "SecData.h"

using proftables::ColKind;
using proftables::FeedOp;
using proftables::SFeed;
using proftables::Special;
using proftables::STable;

namespace {

// The "C" locale, whatever the user's: numbers in designations use a point.
locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// The quotient, or 0 where the divisor is 0 or the result is no number: a
// property that cannot be worked out from an empty cell must not read as
// infinite.
double Ratio(double num, double den)
{
    if (den == 0.0)
        return 0.0;
    const double r = num / den;
    return std::isfinite(r) ? r : 0.0;
}

} // namespace

CTableRS::CTableRS(const STable& table)
    : m_table(table), m_fields(table.columns.size()), m_unit(proftables::LibraryLengthFactor(table.library))
{
}

CString CTableRS::GetDefaultSQL() const
{
    return CString(m_table.name);
}

void CTableRS::DoFieldExchange(CFieldExchange& fx)
{
    for (size_t i = 0; i < m_table.columns.size(); ++i) {
        const std::string col = "[" + m_table.columns[i].name + "]";
        Field& f = m_fields[i];
        switch (m_table.columns[i].kind) {
        case ColKind::Long: fx.Long(col.c_str(), f.l); break;
        case ColKind::Single: fx.Single(col.c_str(), f.f); break;
        case ColKind::Double: fx.Double(col.c_str(), f.d); break;
        case ColKind::Text: fx.Text(col.c_str(), f.s); break;
        }
    }
}

double CTableRS::Value(int32_t col) const
{
    if (col < 0 || static_cast<size_t>(col) >= m_fields.size())
        return 0.0;
    const Field& f = m_fields[static_cast<size_t>(col)];
    switch (m_table.columns[static_cast<size_t>(col)].kind) {
    case ColKind::Long: return static_cast<double>(f.l);
    case ColKind::Single: return static_cast<double>(f.f);
    case ColKind::Double: return f.d;
    case ColKind::Text: break;
    }
    return 0.0;
}

double CTableRS::CutTenths(double tenths)
{
    return std::trunc(tenths) / 10.0;
}

double CTableRS::IntPower(double x, int p)
{
    if (p < 0)
        return 1.0 / IntPower(x, -p);
    // x² is formed once and squared again for the fourth power: the order
    // the inch tables' factors have always been worked out in.
    double result = 1.0;
    double square = x;
    while (true) {
        if (p & 1)
            result *= square;
        p >>= 1;
        if (p == 0)
            break;
        square *= square;
    }
    return result;
}

void CTableRS::GetLibParam(int32_t& library, CString& table, int32_t& id)
{
    library = m_table.library;
    table = m_table.name;
    id = m_fields.empty() ? 0 : m_fields[0].l;
}

void CTableRS::Apply(const std::vector<SFeed>& feeds, CSecData& data) const
{
    const bool inches = m_unit != 1.0;
    for (const SFeed& feed : feeds) {
        const double v = Value(feed.src);
        double out = 0.0;
        switch (feed.op) {
        case FeedOp::Dim: out = v; break;
        case FeedOp::Cut: {
            double x = v * 10.0;
            if (inches)
                x = x * m_unit;
            if (feed.factor != 1.0)
                x = x * feed.factor;
            out = CutTenths(x);
            break;
        }
        case FeedOp::Const: out = feed.factor; break;
        case FeedOp::Copy: out = data.Value(feed.src).toD(); break;
        case FeedOp::Prop: out = v * IntPower(inches ? m_unit : 10.0 * m_unit, GetUnitPower(feed.id)); break;
        case FeedOp::Scale: out = v * feed.factor; break;
        case FeedOp::Half: out = (inches ? m_unit * v : v) * 0.5; break;
        case FeedOp::TeeCy: {
            const double h = Value(m_table.Column("H"));
            out = inches ? m_unit * (h - v) : h - v * 10.0;
            break;
        }
        }
        data[feed.id] = out;
    }
}

void CTableRS::GetAdvanceData(CSecData& data)
{
    Apply(m_table.advance, data);
    if (m_table.special == Special::WeldedRw) {
        const double h = Value(m_table.Column("H"));
        const double ho = Value(m_table.Column("Ho"));
        const double tf = Value(m_table.Column("Tf"));
        data[SEC_RW] = CutTenths(((h - ho) - (tf + tf)) * 10.0 * 0.5);
    }
    double tw = 0.0;
    if (m_table.special == Special::WeldedITw && DesignationTw(tw))
        data[SEC_TW] = tw;
}

void CTableRS::GetLibData(CSecData& data)
{
    Apply(m_table.lib, data);
    if (m_table.special == Special::ZLipped || m_table.special == Special::ZInclined)
        ZProperties(data);
}

void CTableRS::ZProperties(CSecData& data) const
{
    const double h = Value(m_table.Column("H"));
    const double b = Value(m_table.Column("B"));
    const double c = Value(m_table.Column("C"));
    const double t = Value(m_table.Column("T"));
    const double a = Value(m_table.Column("A"));
    const double ix1 = Value(m_table.Column("Ix1"));
    const double iy1 = Value(m_table.Column("Iy1"));
    const double sita = Value(m_table.Column("Sita"));
    double e = b - 0.5 * t;
    if (m_table.special == Special::ZInclined)
        e = e + 0.7071 * c;
    data[SEC_CX] = e;
    data[SEC_WX] = 1000.0 * Ratio(20.0 * ix1, h);
    data[SEC_WY] = 1000.0 * Ratio(10.0 * iy1, e);
    // The radius is held in single precision before it is scaled.
    auto radius = [a](double i) {
        const double r2 = Ratio(i, a);
        return r2 > 0.0 ? 10.0 * static_cast<double>(static_cast<float>(std::sqrt(r2))) : 0.0;
    };
    data[SEC_IXR] = radius(ix1);
    data[SEC_IYR] = radius(iy1);
    data[SEC_TAN] = std::tan(sita * 0.01745329251994278);
}

bool CTableRS::DesignationTw(double& tw) const
{
    const std::string& name = m_fields[1].s.str();
    const size_t x = name.find('x');
    const std::string rest = x == std::string::npos ? name : name.substr(x + 1);
    const char* begin = rest.c_str();
    char* end = nullptr;
    const double v = strtod_l(begin, &end, CLocale());
    if (end == begin)
        return false;
    tw = v;
    return true;
}

int32_t CTableRS::GetMachineType()
{
    return m_table.machineType;
}

void CTableRS::GetColTitles(std::vector<CString>& titles)
{
    titles.resize(m_table.headings.size());
    for (size_t i = 0; i < titles.size(); ++i)
        titles[i] = m_table.headings[i];
}

void CTableRS::GetRowTexts(std::vector<CString>& texts)
{
    texts.resize(m_table.headings.size());
    texts[0] = m_fields[1].s;
    for (size_t i = 0; i < m_table.grid.size(); ++i) {
        const int32_t col = m_table.grid[i].col;
        CString& text = texts[i + 1];
        if (col < 0) {
            double tw = 0.0;
            if (DesignationTw(tw))
                text.Format("%g", tw);
        } else if (m_table.columns[static_cast<size_t>(col)].kind == ColKind::Long) {
            text.Format("%d", m_fields[static_cast<size_t>(col)].l);
        } else {
            text.Format("%g", Value(col));
        }
    }
}
