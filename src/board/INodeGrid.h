/*
 * Lets a caller switch a cell's car picture, car-is-out marker, merge outline and active state
 * through pure virtual calls, without knowing the class that shows them.
 */
#pragma once
// INodeGrid: what the board asks of one cell.
namespace mm {

class INodeGrid {
public:
    virtual ~INodeGrid() = default;
    virtual void EnableIconItem(int level) = 0;
    virtual void DisableIconItem() = 0;
    virtual void EnableIconBack() = 0;
    virtual void DisableIconBack() = 0;
    virtual void EnableOutline(int instanceId, int level) = 0;
    virtual void DisableOutline() = 0;
    virtual void SetInfo(int instanceId, int level) = 0;
    virtual void SetState(bool isActive) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace mm
