/*
 * Declares the background painters, one per theme, all sharing the MotifFunction signature so the
 * theme table can hold them as plain function pointers. The caller sets up the painter, picks a
 * theme's function and calls it once. The random generator is passed by reference, so every draw a
 * motif takes from it advances the caller's generator for whatever is drawn next.
 */
#pragma once

#include <QPainter>
#include <QRandomGenerator>

// One background per theme, drawn on an 800 x 600 stage. Each function
// paints the whole stage: sky or ground and the theme's motifs.
using MotifFunction = void (*)(QPainter& p, QRandomGenerator& rng);

// Each declaration must match MotifFunction exactly, or the function name will not convert to the
// pointer stored in a theme entry.
void DrawChristmas(QPainter& p, QRandomGenerator& rng);
void DrawNewYear(QPainter& p, QRandomGenerator& rng);
void DrawValentine(QPainter& p, QRandomGenerator& rng);
void DrawHalloween(QPainter& p, QRandomGenerator& rng);
void DrawThanksgiving(QPainter& p, QRandomGenerator& rng);
void DrawAprilFool(QPainter& p, QRandomGenerator& rng);
void DrawBirthday(QPainter& p, QRandomGenerator& rng);
void DrawMountaineering(QPainter& p, QRandomGenerator& rng);
void DrawSkating(QPainter& p, QRandomGenerator& rng);
void DrawBoating(QPainter& p, QRandomGenerator& rng);
void DrawSwimming(QPainter& p, QRandomGenerator& rng);
void DrawCamping(QPainter& p, QRandomGenerator& rng);
void DrawPicnic(QPainter& p, QRandomGenerator& rng);
void DrawFamily(QPainter& p, QRandomGenerator& rng);
void DrawClothing(QPainter& p, QRandomGenerator& rng);
void DrawFood(QPainter& p, QRandomGenerator& rng);
void DrawHouse(QPainter& p, QRandomGenerator& rng);
void DrawTools(QPainter& p, QRandomGenerator& rng);
void DrawVehicle(QPainter& p, QRandomGenerator& rng);
void DrawSpring(QPainter& p, QRandomGenerator& rng);
void DrawSummer(QPainter& p, QRandomGenerator& rng);
void DrawAutumn(QPainter& p, QRandomGenerator& rng);
void DrawWinter(QPainter& p, QRandomGenerator& rng);
void DrawStandard(QPainter& p, QRandomGenerator& rng);
void DrawOther(QPainter& p, QRandomGenerator& rng);
