#pragma once
// Registers the technology panel and the research, alien and comparison windows by their class names,
// for the science scene's builder and the tree navigator.
namespace Norvik::Science {

void RegisterTechnologyPrefabs();

} // namespace Norvik::Science
