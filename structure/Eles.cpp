// The element collection's building, look-ups and teardown.
#include "Eles.h"

CEles::Owned::~Owned()
{
    for (CEle* p : eles)
        delete p;
}

bool CEles::PairLess::operator()(const std::pair<CNode*, CNode*>& a, const std::pair<CNode*, CNode*>& b) const
{
    if (a.first->GetID() != b.first->GetID())
        return a.first->GetID() < b.first->GetID();
    return a.second->GetID() < b.second->GetID();
}

CEles::CEles() : m_pOwned(std::make_shared<Owned>()) {}

CEles::CEles(const CEles& other) : CPList<CEle>(other), m_nCounter(other.m_nCounter), m_pOwned(other.m_pOwned) {}

CEles& CEles::operator=(const CEles& other)
{
    if (this != &other) {
        CPList<CEle>::operator=(other);
        m_nCounter = other.m_nCounter;
        m_NodeIndex.clear();
        m_LineIndex.clear();
        m_pOwned = other.m_pOwned;
    }
    return *this;
}

CEles::~CEles() = default;

void CEles::Append(CEle* pEle)
{
    pEle->SetID(++m_nCounter);
    m_pOwned->eles.push_back(pEle);
    push_back(pEle);
}

CNode* CEles::GetNode(const CPt3D& pt) const
{
    auto it = m_NodeIndex.lower_bound(pt);
    if (it != m_NodeIndex.end() && !(pt < it->first))
        return it->second;
    return nullptr;
}

CNode* CEles::AddNode(const CPt3D& pt)
{
    if (CNode* p = GetNode(pt))
        return p;
    CNode* node = new CNode(pt);
    m_NodeIndex[pt] = node;
    Append(node);
    return node;
}

CELine* CEles::GetELine(CNode* pNode1, CNode* pNode2) const
{
    auto it = m_LineIndex.find(std::make_pair(pNode1, pNode2));
    return it == m_LineIndex.end() ? nullptr : it->second;
}

CELine* CEles::AddELine(CNode* pNode1, CNode* pNode2)
{
    if (CELine* p = GetELine(pNode1, pNode2))
        return p;
    CELine* line = new CELine;
    m_LineIndex[std::make_pair(pNode1, pNode2)] = line;
    Append(line);
    CEnd* end1 = new CEnd(pNode1, line);
    CEnd* end2 = new CEnd(pNode2, line);
    line->SetEnd1(end1);
    line->SetEnd2(end2);
    pNode1->AddEnd(end1);
    pNode2->AddEnd(end2);
    Append(end1);
    Append(end2);
    return line;
}

void CEles::Destroy()
{
    clear();
    m_NodeIndex.clear();
    m_LineIndex.clear();
    m_pOwned = std::make_shared<Owned>();
}

void CEles::GuideToGlobal(CFEData& data) const
{
    for (CEle* p : *this)
        if (p)
            p->GuideToGlobal(data);
}
