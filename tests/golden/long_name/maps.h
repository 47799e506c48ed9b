#ifndef _MAPS_H_
#define _MAPS_H_
#define MAP_aerowalk_remix_final
#define MAP_dm4
#define MAP_e1m1
#define MAP_start
#endif
