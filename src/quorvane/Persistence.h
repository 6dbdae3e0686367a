// What variables and collections share: an optional key under which they keep themselves in the save store.
#pragma once

#include "quorvane/Elements.h"
#include "services/save/SaveStore.h"

namespace Quorvane {

class Persistence {
public:
    bool _saveLoadAllow = false;
    std::string _saveLoadKey;

    virtual ~Persistence() = default;

    bool SaveLoadAllow() const { return _saveLoadAllow; }
    // The element type.
    virtual const std::type_info& Type() const = 0;
    virtual void Save() const = 0;
    // Takes the stored value as it is, or the default when there is none. Nobody is notified.
    virtual void Load() = 0;

protected:
    // The current world's.
    static Services::SaveStore& Store();
    // What is wrong with the two settings; empty when nothing is.
    std::string FindProblem() const;
};

}  // namespace Quorvane
