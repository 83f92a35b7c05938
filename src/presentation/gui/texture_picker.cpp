// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#include "app/TPathFindingMainForm.h"

#include "widgets/ImageControl.h"

#include <QCoreApplication>

namespace {

// How the previews are heard: by what the chosen texture shows.
struct PickerTexts {
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the untranslated
    // text. ShowChosenTexture translates it when it is used, in the same "Speech" context.
    const char* chosenWall = QT_TRANSLATE_NOOP("Speech", "Chosen wall texture: %1");
    const char* chosenPathway = QT_TRANSLATE_NOOP("Speech", "Chosen pathway texture: %1");
};
constexpr PickerTexts Spoken;

} // namespace

// Records the pick as pending and previews it. The number counts from 1, so tile 1 is
// CatalogueImages(kind)[0]. Nothing reaches the maze until OK.
void TPathFindingMainForm::TextureImageClick(TextureKind kind, int number) {
    (kind == TextureKind::Wall ? PendingWallTexture : PendingPathwayTexture) = number;
    Preview(kind)->SetPicture(CatalogueImages(kind)[number - 1]->Picture());
    ShowChosenTexture(kind);
}

void TPathFindingMainForm::ShowChosenTexture(TextureKind kind) {
    // Until one is picked, the preview shows the first, as OK would apply it.
    const int number =
        CatalogueNumber(kind == TextureKind::Wall ? PendingWallTexture : PendingPathwayTexture);
    // Exactly one of the nine tiles, numbered 1 to 9, is marked chosen.
    for (int i = 0; i < 9; ++i) {
        CatalogueImages(kind)[i]->SetChosen(i + 1 == number);
    }
    const char* name = kind == TextureKind::Wall ? Spoken.chosenWall : Spoken.chosenPathway;
    Preview(kind)->setAccessibleName(
        QCoreApplication::translate("Speech", name)
            .arg(QCoreApplication::translate("Textures", TextureWords(kind)[number - 1])));
}

void TPathFindingMainForm::TexturesOKButtonClick() {
    WallTextureIndex = PendingWallTexture;
    PathwayTextureIndex = PendingPathwayTexture;
    // ApplyTextures has to run before DrawMaze, so that the maze is drawn with the new pictures.
    ApplyTextures();
    DrawMaze();
}

void TPathFindingMainForm::ApplyTextures() {
    WallTexture = WallImages[CatalogueNumber(WallTextureIndex) - 1]->Picture();
    PathwayTexture = PathwayImages[CatalogueNumber(PathwayTextureIndex) - 1]->Picture();
}
