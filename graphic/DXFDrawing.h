// A DXF drawing held as group-code records: read from a template file, given
// further table records and entities, and written out again.
//
// This is the small DXF library the drawing export stands on. It keeps the
// template's records as they are, so everything the template defines (header
// variables, tables, blocks, layouts) reaches the output unchanged, and adds
// only what the export asks for. Output is DXF 2010 (AC1024), whose strings
// are UTF-8, so Chinese layer names and texts survive any reader's code page.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SDXFPair {
    int code = 0;
    std::string value;
};

class CDXFDrawing {
public:
    CDXFDrawing() = default;

    // Reads a DXF text file into records. False (with a message in err) when
    // the file cannot be read or is not a DXF file with a TABLES and an
    // ENTITIES section and a model space block record.
    bool LoadFromFile(const std::string& path, std::string* err = nullptr);
    bool LoadFromText(const std::string& text, std::string* err = nullptr);
    bool IsLoaded() const { return m_bLoaded; }

    // Writes the drawing to path through a temporary file beside it that is
    // renamed over the target, so a failed write leaves no half file behind.
    bool SaveToFile(const std::string& path, std::string* err = nullptr) const;
    std::string ToText() const;

    // Table records. Names are compared without regard to ASCII case, as DXF
    // readers do. Each Add returns the handle of the record of that name,
    // adding it only when the table has none yet; "" when not loaded.
    std::string FindTableEntry(const std::string& table, const std::string& name) const;
    // A line type; pattern holds its dash lengths in drawing units (a
    // negative one a gap, 0 a dot), empty for a solid line.
    std::string AddLineType(const std::string& name, const std::string& description,
                            const std::vector<double>& pattern = {});
    std::string AddTextStyle(const std::string& name, const std::string& fontFile, double widthFactor,
                             double lastHeight);
    std::string AddLayer(const std::string& name, int colorIndex, const std::string& lineType);

    // Common properties of the entities added next.
    void SetLayer(const std::string& name) { m_sLayer = name; }
    const std::string& GetLayer() const { return m_sLayer; }
    void SetColor(int colorIndex) { m_nColor = colorIndex; }
    int GetColor() const { return m_nColor; }

    // Entities of model space; coordinates in drawing units, angles in degrees.
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2);
    void AddCircle(double cx, double cy, double r);
    void AddArc(double cx, double cy, double r, double startDeg, double endDeg);
    // Axis-parallel ellipse with semi-axes a (along x) and b (along y).
    void AddEllipse(double cx, double cy, double a, double b);
    // Vertical justification: 0 base line, 1 bottom, 2 middle, 3 top;
    // horizontal: 0 left, 1 centre, 2 right.
    void AddText(double x, double y, double height, double rotationDeg, double widthFactor, int hJust, int vJust,
                 const std::string& style, const std::string& text);
    // Four corners in the DXF order (the third and fourth form the far edge).
    void AddSolid(const double pts[4][2]);
    // A ring as a closed polyline of two half-circle arcs with constant width.
    void AddDonut(double cx, double cy, double outerR, double innerR);

    size_t EntityCount() const { return m_entities.size(); }

    static std::string FormatReal(double v);

private:
    struct STable {
        std::string name;   // LAYER, LTYPE, ...
        size_t endTab = 0;  // index of the ENDTAB record in m_pairs
        size_t countAt = 0; // index of the table's entry count (group 70), 0 if none
        std::string handle;
        std::vector<std::vector<SDXFPair>> added;
    };

    STable* Table(const std::string& name);
    const STable* Table(const std::string& name) const;
    std::string NewHandle();
    void BeginEntity(std::vector<SDXFPair>& e, const char* type, const char* subclass);
    void Put(std::vector<SDXFPair>& e, int code, const std::string& v) { e.push_back({code, v}); }
    void Put(std::vector<SDXFPair>& e, int code, double v) { e.push_back({code, FormatReal(v)}); }
    void PutInt(std::vector<SDXFPair>& e, int code, long long v) { e.push_back({code, std::to_string(v)}); }
    static std::string CleanText(const std::string& s);
    static std::string CleanName(const std::string& s);

    bool m_bLoaded = false;
    std::vector<SDXFPair> m_pairs;
    std::vector<STable> m_tables;
    size_t m_entitiesEnd = 0; // index of the ENDSEC closing ENTITIES
    size_t m_handSeedAt = 0;  // index of the $HANDSEED value, 0 if none
    std::string m_modelSpace; // handle of the *Model_Space block record
    uint64_t m_nextHandle = 1;
    std::vector<std::vector<SDXFPair>> m_entities;
    std::string m_sLayer = "0";
    int m_nColor = 256;
};
