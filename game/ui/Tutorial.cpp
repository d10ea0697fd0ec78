#include "game/ui/Tutorial.h"

#include "game/system/Configs.h"
#include "game/system/Saves.h"

namespace Project::Scripts::UI {

void Tutorial::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(_configs);
    fields.Mark<Template::Scripts::DI::In>(_saves);
}

void Tutorial::ShowTutorial(Engine::Handle<WGrid::GridCell> first,
                            Engine::Handle<WGrid::GridCell> second) {
    started = true;
    cell1 = first;
    cell2 = second;
}

}  // namespace Project::Scripts::UI
