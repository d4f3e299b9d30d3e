// Section properties from dimensions, their report off and on, and the
// largest table of the Chinese section library read through the section
// table module.
#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

#include "AppPath.h"
#include "BenchCases.h"
#include "BenchDesigns.h"
#include "BenchSupport.h"
#include "Database.h"
#include "ProfileTables.h"
#include "SecBase.h"
#include "TableCatalogue.h"

namespace bench {

namespace {

// What the section tool shows of a section: these properties are read
// after every change of a dimension.
const int kShown[] = {SEC_CX,    SEC_CY,  SEC_A,   SEC_IX, SEC_IY, SEC_WX, SEC_WXMAX, SEC_WY,
                      SEC_WYMAX, SEC_IXR, SEC_IYR, SEC_IT, SEC_IW, SEC_SX, SEC_SY};

struct SSectionCase {
    const char* name;
    std::function<CSecBase*()> make;
};

const std::vector<SSectionCase>& SectionCases()
{
    static const std::vector<SSectionCase> cases = {
        {"WeldedI", [] { return NewWeldedI(400, 200, 8, 12); }},
        {"LippedC", [] { return NewLippedC(200, 70, 20, 2.5); }},
        {"DoubleAngle", [] { return NewDoubleAngle(63, 6, 8); }},
    };
    return cases;
}

double ReadProperties(CSecBase& s)
{
    double sum = 0.0;
    for (int id : kShown)
        sum += s.Get(id).toD();
    return sum;
}

// The section made from its dimensions and its properties read; with the
// book, its detailed report written.
bool SectionOnce(const SSectionCase& c, bool book)
{
    const std::unique_ptr<CSecBase> s(c.make());
    benchmark::DoNotOptimize(ReadProperties(*s));
    return WithBook(book, [&](COutput* out) {
        if (out)
            s->Output(*out, true);
    });
}

void SectionCase(benchmark::State& state, const SSectionCase& c, bool book)
{
    SetTarget(state, kSectionTargetMs);
    {
        const std::unique_ptr<CSecBase> s(c.make());
        CString msg;
        std::string why;
        if (!s->CheckData(msg))
            why = "refused: " + msg.str();
        else if (!(s->Get(SEC_A).toD() > 0.0 && s->Get(SEC_IX).toD() > 0.0))
            why = "no area or inertia";
        if (!SectionOnce(c, book))
            why = "the book could not be written";
        if (!FirstRunOk(state, why))
            return;
    }
    for (auto _ : state)
        SectionOnce(c, book);
}

// ------------------------------------------------------------ database

// The bracketed name of the Chinese table with the most rows; empty when
// no table could be read.
std::string LargestTable(const std::string& path, IProfileTables::CreateRSFunc create, long& rows)
{
    rows = 0;
    CDatabase db;
    if (!db.Open(CString(path.c_str())))
        return std::string();
    std::string best;
    for (const proftables::STable& t : proftables::TableCatalogue()) {
        if (t.library != SECLIB_CHINA)
            continue;
        std::unique_ptr<IProfileTables> rs(create(SECLIB_CHINA, CString(t.name.c_str())));
        if (!rs)
            continue;
        rs->m_pDatabase = &db;
        if (rs->Open() && rs->GetRecordCount() > rows) {
            rows = rs->GetRecordCount();
            best = t.name;
        }
    }
    return best;
}

// Opens the database, and reads every row of the table as the section
// library's picker does: the grid row, the dimensions and the properties.
// The rows read; -1 when the database or the table could not be opened.
long ReadTable(const std::string& path, IProfileTables::CreateRSFunc create, const std::string& table)
{
    CDatabase db;
    if (!db.Open(CString(path.c_str())))
        return -1;
    std::unique_ptr<IProfileTables> rs(create(SECLIB_CHINA, CString(table.c_str())));
    if (!rs)
        return -1;
    rs->m_pDatabase = &db;
    if (!rs->Open())
        return -1;
    long rows = 0;
    std::vector<CString> texts;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        CSecData dims, props;
        texts.clear();
        rs->GetRowTexts(texts);
        rs->GetAdvanceData(dims);
        rs->GetLibData(props);
        benchmark::DoNotOptimize(texts.data());
        ++rows;
    }
    rs->Close();
    return rows;
}

void DatabaseCase(benchmark::State& state)
{
    // The module stays loaded while the program runs, as the section tools
    // keep it: loading it is not part of the case.
    static void* module = dlopen((GetSecDir() + "/ProfileTables.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    auto create = module ? reinterpret_cast<IProfileTables::CreateRSFunc>(dlsym(module, "CreateRS")) : nullptr;
    const std::string path = (GetSecDBDir() + "/China.db").str();
    long expected = 0;
    const std::string table = create ? LargestTable(path, create, expected) : std::string();
    std::string why;
    if (!create)
        why = "no section table module in " + GetSecDir().str();
    else if (table.empty())
        why = "no table in " + path;
    else if (ReadTable(path, create, table) != expected)
        why = "not every row of " + table + " was read";
    if (!FirstRunOk(state, why))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTable(path, create, table));
    state.SetLabel(table);
    state.counters["rows"] = static_cast<double>(expected);
}

} // namespace

void RegisterSectionCases()
{
    for (const SSectionCase& c : SectionCases())
        RegisterBookPair(
            "Section", c.name, [&c](benchmark::State& s, bool book) { SectionCase(s, c, book); },
            benchmark::kMicrosecond);
}

void RegisterDatabaseCases()
{
    benchmark::RegisterBenchmark("SectionDB/China/LargestTable", DatabaseCase)->Unit(benchmark::kMillisecond);
}

} // namespace bench
