/*
 * Ties a client to one action at a time, registering with it so its changes reach the client, and
 * forwards Execute and Update.
 */
#include "platform/vcl/ActnList.h"

TActionLink::~TActionLink()
{
    SetAction(nullptr);
}

void TActionLink::SetAction(TBasicAction* Value)
{
    if (Value == FAction)
        return;
    if (FAction)
        FAction->UnRegisterLink(this);
    FAction = Value;
    if (FAction) {
        FAction->RegisterLink(this);
        Changed();
    }
}

bool TActionLink::Execute()
{
    return FAction && FAction->Execute();
}

bool TActionLink::Update()
{
    return FAction && FAction->Update();
}
