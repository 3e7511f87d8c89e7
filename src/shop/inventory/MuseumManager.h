/*
 * Keeps a list of creature entries, each with an eaten count and a new flag, which callers reach
 * by type id or by position. The inline accessors go through items.at(), so an index outside 0 to
 * GetNumItems() - 1, a negative one included, throws std::out_of_range.
 */
#pragma once

#include "creatures/ai/TypeAttributes.h"
#include "shop/catalog/MuseumFish.h"

/// The encyclopedia of creatures, and how often each has been eaten.
class MuseumManager : public Object {
public:
    using MuseumFish = ::MuseumFish;

    MuseumManager();

    /// Also tells the running live event.
    void IncreaseTimesEaten(const Handle<TypeAttributes>& attributes);
    int GetTimesEatenByTypeID(std::string_view typeId) const;
    void ResetIsNewForAllFish();

    // By position in the list.
    int GetNumItems() const { return static_cast<int>(items.size()); }
    // Overwrites the count and does nothing else; unlike IncreaseTimesEaten, it tells no event.
    void SetValue(int index, int count) { items.at(index)->TimesEaten = count; }
    int GetTimesEaten(int index) const { return items.at(index)->TimesEaten; }
    std::string GetName(int index) const;
    std::string GetEnglishName(int index) const { return items.at(index)->EnglishName; }
    std::string GetDangerLevel(int index) const;
    /// The picture's name.
    std::string GetTexture(int index) const;
    std::string GetRewardsLevel(int index) const;
    bool GetHideOnCrapDevice(int index) const { return items.at(index)->m_HideOnCrapDevice; }
    bool IsNew(int index) const { return items.at(index)->IsNew; }
    void SetIsNew(bool isNew, int index) { items.at(index)->IsNew = isNew; }
    std::vector<TypeAttributes::Species> GetBonusObjects() const { return {}; }

    // A position is an index into this vector, so reordering or removing entries changes what an
    // index held elsewhere points to.
    std::vector<Ref<MuseumFish>> items;

private:
    Ref<MuseumFish> FindByTypeId(std::string_view typeId) const;
};
